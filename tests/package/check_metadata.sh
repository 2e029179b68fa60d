#!/usr/bin/env bash
# Installs the build into a scratch folder and checks what a Linux desktop reads there: the
# AppStream metainfo and the desktop entry are valid and agree with each other and with the
# icons on their names, every file gives the project's version, and both manual pages format
# without warnings and document the options the program offers.
set -u
cmake=$1
build=$2
app_id=$3
version=$4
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
    fi
}
equal() { # actual, expected
    [ "$1" = "$2" ] || { echo "  got '$1', expected '$2'"; return 1; }
}

"$cmake" --install "$build" --prefix "$scratch/usr" >"$scratch/install.log" 2>&1 \
    || { cat "$scratch/install.log"; echo "FAIL: the build does not install"; exit 1; }
share=$scratch/usr/share
metainfo=$share/metainfo/$app_id.metainfo.xml
entry=$share/applications/$app_id.desktop
for file in "$metainfo" "$entry"; do
    [ -f "$file" ] || { echo "FAIL: ${file#"$scratch"/} is not installed"; exit 1; }
done

check "the metainfo is valid" appstreamcli validate --no-net "$metainfo"
check "the installed tree is valid for AppStream" appstreamcli validate-tree --no-net "$scratch"
check "the desktop entry is valid" desktop-file-validate "$entry"

# One name throughout: the metainfo's id, the entry it launches, the entry's icon and the
# icon files, so that software centres, menus and docks all find the same program.
text_of() { # tag, file: the text of every element with that tag, one per line
    grep -o "<$1\\( [^>]*\\)\\?>[^<]*</$1>" "$2" | sed 's/<[^>]*>//g'
}
check "the metainfo's id is $app_id" equal "$(text_of id "$metainfo")" "$app_id"
check "the metainfo launches $app_id.desktop" \
    equal "$(text_of launchable "$metainfo")" "$app_id.desktop"
check "the metainfo provides the quorvel command" \
    equal "$(text_of binary "$metainfo")" "quorvel"
icon=$(sed -n 's/^Icon=//p' "$entry")
check "the desktop entry's icon is named $app_id" equal "$icon" "$app_id"
icons=$(cd "$share/icons" && find . -type f | sort)
misnamed=$(grep -v "/$icon\\.png\$" <<<"$icons")
check "icons are installed" test -n "$icons"
check "every installed icon is named after the entry's Icon key" equal "$misnamed" ""

# The version, as every file that states it gives it.
release=$(grep -o '<release [^>]*version="[^"]*"' "$metainfo" | head -n 1 | sed 's/.*version="//;s/"$//')
check "the metainfo's newest release is $version" equal "$release" "$version"
check "the program says it is version $version" \
    equal "$(env -u DISPLAY -u WAYLAND_DISPLAY "$scratch/usr/bin/quorvel" --version)" "Quorvel $version"
changelog=$(zcat "$share/doc/quorvel/changelog.gz" | head -n 1) # "quorvel (1.2) unstable; ..."
changelog=${changelog#quorvel (}
check "the changelog's newest entry is $version" equal "${changelog%%)*}" "$version"

# The options the program lists in its help, in long form.
options=$(env -u DISPLAY -u WAYLAND_DISPLAY "$scratch/usr/bin/quorvel" --help \
          | grep -o -- '--[a-z][a-z-]*' | sort -u)
check "the program lists its options" test -n "$options"
for page in "$share/man/man1/quorvel.1.gz" "$share/man/tr/man1/quorvel.1.gz"; do
    name=${page#"$share"/}
    if [ ! -f "$page" ]; then
        check "$name is installed" false
        continue
    fi
    zcat "$page" | gzip -n -9 >"$scratch/recompressed"
    check "$name is compressed the most gzip can, without name or time" cmp -s "$scratch/recompressed" "$page"
    # The way lintian formats manual pages; anything it says is a fault of the page.
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
               man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    check "$name formats without warnings" equal "$warnings" ""
    title=$(zcat "$page" | grep '^\.TH ')
    check "$name gives version $version" grep -q "\"Quorvel $version\"" <<<"$title"
    rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
    for option in $options; do
        check "$name documents $option" grep -q -- "$option" <<<"$rendered"
    done
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
