#!/bin/sh
# Builds the Debian package of the build and checks what it installs and what it needs.
set -eu
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log"; fail "cpack failed"; }
deb=$(ls "$out"/*.deb)
[ -n "$deb" ] || fail "no package built"
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||' | sort >"$out/files"
for p in orbex druvan tomvik zendra; do
  for f in usr/lib/lottosuite/$p usr/bin/$p usr/share/applications/lottosuite-$p.desktop \
           usr/share/icons/hicolor/48x48/apps/lottosuite-$p.png \
           usr/share/icons/hicolor/128x128/apps/lottosuite-$p.png; do
    grep -qx "$f" "$out/files" || fail "the package lacks $f"
  done
done
for f in XX.BMP XXK.BMP tt.BMP tx.BMP ktippek.inf orbex.doc; do
  grep -qx "usr/lib/lottosuite/$f" "$out/files" || fail "the package lacks the shipped $f"
done
# Only the suite's own folders.
extra=$(grep -v -e '/$' -e '^usr/lib/lottosuite/' -e '^usr/bin/' -e '^usr/share/applications/' \
  -e '^usr/share/icons/' "$out/files" || true)
[ -z "$extra" ] || fail "unexpected files in the package: $extra"
dpkg-deb -c "$deb" | grep -q 'usr/bin/orbex -> ../lib/lottosuite/orbex' || fail "usr/bin/orbex is not a link"
mkdir "$out/x" && dpkg-deb -x "$deb" "$out/x"
grep -qx 'Exec="/usr/bin/orbex"' "$out/x/usr/share/applications/lottosuite-orbex.desktop" ||
  fail "the package's menu entry does not start /usr/bin/orbex"
depends=$(dpkg-deb -f "$deb" Depends)
echo "$depends" | grep -q 'libqt6widgets6' || fail "the package does not depend on Qt's widgets: $depends"
echo "$depends" | grep -q 'fonts-dejavu-core' || fail "the package does not depend on its fonts: $depends"
echo "package ok: $(basename "$deb")"
