#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop needs:
# the binary, its settings, a menu entry and AppStream metadata that pass
# desktop-file-validate and appstreamcli validate, and the icon as PNG at
# every size; then builds the Debian package and checks its contents.
# Usage: install_check.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/numbloom share/numbloom/settings.json share/applications/$id.desktop \
         share/metainfo/$id.metainfo.xml; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
[ -x "$prefix/bin/numbloom" ] || fail "the binary is not executable"
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the menu entry is invalid"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the AppStream metadata is invalid"
grep -q "^Icon=$id$" "$prefix/share/applications/$id.desktop" || fail "the entry names another icon"

# A PNG's width and height sit in its header at bytes 16 to 23.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }
for size in 16 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(od -An -c -j1 -N3 "$icon" | tr -d ' ')" = "PNG" ] || fail "the ${size}x${size} icon is not a PNG"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $(png_size "$icon")"
done

# The installed program runs from its prefix and finds its settings there.
log=$("$prefix/bin/numbloom" --headless --data-dir "$work/data" --script - 2>&1 <<<'quit')
grep -q "settings loaded from '$prefix/bin/../share/numbloom/settings.json'" <<<"$log" ||
  grep -q "settings loaded from '$prefix/share/numbloom/settings.json'" <<<"$log" ||
  fail "the installed program did not find its settings: $log"

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null) ||
  fail "the Debian package was not built"
deb=$(ls "$work"/deb/*.deb)
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/numbloom ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
         ./usr/share/icons/hicolor/256x256/apps/$id.png ./usr/share/numbloom/settings.json; do
  grep -q " $f$" <<<"$contents" || fail "the package lacks $f"
done
dpkg-deb -f "$deb" Depends | grep -q libsdl2 || fail "the package does not depend on SDL2"
echo "PASS"
