#!/usr/bin/env bash
# Builds the Debian package into a scratch folder and checks that it carries the program, its
# desktop entry, metainfo, icons, manual pages, copyright and changelog, names the packages it
# needs and passes lintian without errors. Needs neither root nor network.
set -eu
cpack=$1
build=$2
app_id=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 \
    || { cat "$scratch/cpack.log"; fail "cpack could not build the package"; }
deb=$(find "$scratch" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$deb" ] || fail "no .deb was made"
echo "package: $(basename "$deb")"

contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/quorvel \
            "./usr/share/applications/$app_id.desktop" \
            "./usr/share/metainfo/$app_id.metainfo.xml" \
            "./usr/share/icons/hicolor/16x16/apps/$app_id.png" \
            "./usr/share/icons/hicolor/32x32/apps/$app_id.png" \
            "./usr/share/icons/hicolor/48x48/apps/$app_id.png" \
            "./usr/share/icons/hicolor/256x256/apps/$app_id.png" \
            ./usr/share/man/man1/quorvel.1.gz \
            ./usr/share/man/tr/man1/quorvel.1.gz \
            ./usr/share/doc/quorvel/copyright \
            ./usr/share/doc/quorvel/changelog.gz; do
    grep -q " $path\$" <<<"$contents" || fail "$path is not in the package"
done
grep -q '^-rwxr-xr-x .* ./usr/bin/quorvel$' <<<"$contents" || fail "the program is not executable"
# Everything belongs to root, and nothing is writable by anyone else.
if grep -v ' root/root ' <<<"$contents"; then fail "the files above do not belong to root"; fi
if awk '$1 ~ /^.....w|^........w/' <<<"$contents" | grep .; then
    fail "the files above are writable by group or others"
fi
if grep ' ./usr/local/' <<<"$contents"; then fail "the package installs into /usr/local"; fi

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for needed in libqt6widgets6 libqt6network6 fonts-wine fonts-symbola fonts-sawarabi-gothic \
              fonts-dejavu-extra; do
    grep -q "\\b$needed\\b" <<<"$depends" || fail "Depends does not name $needed"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -q '\bfonts-noto-color-emoji\b' <<<"$recommends" || fail "Recommends does not name the emoji font"

# What was installed is what the desktop needs: an entry that starts the program by name and
# square PNG icons of the sizes their folders promise.
dpkg-deb -x "$deb" "$scratch/root"
entry="$scratch/root/usr/share/applications/$app_id.desktop"
grep -qx 'Exec=quorvel' "$entry" || fail "the desktop entry does not start quorvel"
grep -qx "Icon=$app_id" "$entry" || fail "the desktop entry does not name the $app_id icon"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
for size in 16 32 48 256; do
    icon="$scratch/root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "$icon is not a $size px PNG"
done
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
    "$scratch/root/usr/share/doc/quorvel/copyright" \
    || fail "the copyright file is not in the machine-readable format"

# Debian's own judgement. Warnings are shown for the record; errors fail the test.
if command -v lintian >/dev/null; then
    lintian --fail-on error --display-info --show-overrides "$deb" 2>&1 \
        | grep -v 'running with root privileges' | tee "$scratch/lintian.log"
    [ "${PIPESTATUS[0]}" -eq 0 ] || fail "lintian found errors in the package"
else
    fail "lintian is not installed (scripts/bootstrap installs it)"
fi
echo "ok"
