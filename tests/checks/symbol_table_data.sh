#!/usr/bin/env bash
# Without Unicode's data the build stops, saying which file is missing and which Debian package
# brings it: first when the project is configured, and in the script that makes the table.
# Usage: symbol_table_data.sh <python3> <source dir>
set -u
python=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
expect_failure() {
    local what=$1 pattern=$2
    shift 2
    local output status
    "$@" >"$work/output" 2>&1
    status=$?
    # One line: CMake wraps its messages.
    output=$(tr -s '\n ' '  ' <"$work/output")
    if [ $status -eq 0 ] || ! grep -qE "$pattern" <<<"$output"; then
        echo "FAIL: $what (status $status):"
        echo "${output: -400}"
        failed=1
    fi
}
script=("$python" "$src/cmake/symboltable.py" --output "$work/table.cpp")
expect_failure "the script without UnicodeData.txt" "UnicodeData.txt is missing.*unicode-data" \
    "${script[@]}" --unicode-dir "$work/none"
expect_failure "the script without CLDR's Turkish names" "tr.xml is missing.*unicode-cldr-core" \
    "${script[@]}" --cldr-dir "$work/none"
if [ -e "$work/table.cpp" ]; then
    echo "FAIL: a table was written without the data"
    failed=1
fi
expect_failure "configuring without the data" "UnicodeData.txt is missing.*unicode-data" \
    cmake -S "$src" -B "$work/build" -G Ninja -DQUORVEL_BUILD_TESTS=OFF -DQUORVEL_BUILD_BENCH=OFF \
    -DQUORVEL_UNICODE_DIR="$work/none"
if [ $failed -eq 0 ]; then echo "3 passed, 0 failed"; else echo "some failed"; fi
exit $failed
