#!/usr/bin/env bash
# Runs the real program as a shell user would, with no display of any kind: --help and
# --version must answer on standard output without needing a window system, and a wrong
# option must be refused on standard error with the shell's usage status 2.
set -u
program=$1
expected_version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

passed=0
failed=0
check() { # description, then a command that succeeds when the check holds
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL: $what"
        for stream in out err; do
            [ -s "$scratch/$stream" ] && sed "s/^/  std$stream: /" "$scratch/$stream"
        done
    fi
}

run() { # runs the program with the given arguments; keeps its streams and status
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" "$@" \
        >"$scratch/out" 2>"$scratch/err" </dev/null
    status=$?
}

run --version
check "--version exits with 0 (got $status)" test "$status" -eq 0
check "--version prints exactly '$expected_version'" \
    test "$(cat "$scratch/out")" = "$expected_version"
check "--version writes nothing to stderr" test ! -s "$scratch/err"

for option in --help -h; do
    run "$option"
    check "$option exits with 0 (got $status)" test "$status" -eq 0
    check "$option shows the usage" grep -q '^Kullanım: quorvel \[seçenekler\]$' "$scratch/out"
    check "$option describes --help in Turkish" grep -q -- '-h, --help .*Bu yardımı gösterir\.' "$scratch/out"
    check "$option describes --version in Turkish" grep -q -- '-v, --version .*Sürüm bilgisini gösterir\.' "$scratch/out"
    check "$option lists no option but these two" test "$(grep -c '^  -' "$scratch/out")" -eq 2
    check "$option writes nothing to stderr" test ! -s "$scratch/err"
done

# A mistake is one line naming it, then the usage, all on stderr; nothing on stdout.
for arguments in "--no-such-option" "-x --version" "stray-argument" "--version -style" "--help=yes"; do
    # shellcheck disable=SC2086 # the arguments are meant to be split
    run $arguments
    check "'$arguments' exits with 2 (got $status)" test "$status" -eq 2
    check "'$arguments' writes nothing to stdout" test ! -s "$scratch/out"
    check "'$arguments' names the mistake on stderr's first line" \
        bash -c "head -n 1 '$scratch/err' | grep -q '^quorvel: .*[[:alpha:]]'"
    check "'$arguments' prints the usage on stderr" grep -q '^Kullanım: quorvel' "$scratch/err"
done
run --no-such-option
check "an unknown option is quoted as typed" grep -qx 'quorvel: bilinmeyen seçenek: --no-such-option' "$scratch/err"

# The options Qt reads for every program are not mistakes.
for arguments in "--version -platform offscreen" "--version -style=Fusion -reverse" "-session 1a2b --version"; do
    # shellcheck disable=SC2086
    run $arguments
    check "'$arguments' is accepted (got $status)" test "$status" -eq 0
    check "'$arguments' still prints the version" test "$(cat "$scratch/out")" = "$expected_version"
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
