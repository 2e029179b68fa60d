#!/usr/bin/env bash
# Builds the Debian package into a scratch folder and checks that it carries the program, its
# desktop entry and its icons, and names the packages it needs. Needs neither root nor network.
set -eu
cpack=$1
build=$2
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
            ./usr/share/applications/quorvel.desktop \
            ./usr/share/icons/hicolor/16x16/apps/quorvel.png \
            ./usr/share/icons/hicolor/32x32/apps/quorvel.png \
            ./usr/share/icons/hicolor/48x48/apps/quorvel.png \
            ./usr/share/icons/hicolor/256x256/apps/quorvel.png; do
    grep -q " $path\$" <<<"$contents" || fail "$path is not in the package"
done
grep -q '^-rwxr-xr-x .* ./usr/bin/quorvel$' <<<"$contents" || fail "the program is not executable"

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for needed in libqt6widgets6 libqt6network6 fonts-wine; do
    grep -q "\\b$needed\\b" <<<"$depends" || fail "Depends does not name $needed"
done

# What was installed is what the desktop needs: an entry that starts the program by name and
# square PNG icons of the sizes their folders promise.
dpkg-deb -x "$deb" "$scratch/root"
entry="$scratch/root/usr/share/applications/quorvel.desktop"
grep -qx 'Exec=quorvel' "$entry" || fail "the desktop entry does not start quorvel"
grep -qx 'Icon=quorvel' "$entry" || fail "the desktop entry does not name the quorvel icon"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
for size in 16 32 48 256; do
    icon="$scratch/root/usr/share/icons/hicolor/${size}x${size}/apps/quorvel.png"
    file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "$icon is not a $size px PNG"
done
echo "ok"
