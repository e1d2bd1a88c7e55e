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
dpkg-deb -c "$deb" >"$out/contents"
awk '{print $6}' "$out/contents" | sed 's|^\./||' | sort >"$out/files"
for p in orbex druvan tomvik zendra; do
  for f in usr/lib/lottosuite/$p usr/bin/$p usr/share/applications/lottosuite-$p.desktop \
           usr/share/icons/hicolor/48x48/apps/lottosuite-$p.png \
           usr/share/icons/hicolor/128x128/apps/lottosuite-$p.png usr/share/man/man1/$p.1.gz; do
    grep -qx "$f" "$out/files" || fail "the package lacks $f"
  done
done
for f in XX.BMP XXK.BMP tt.BMP tx.BMP ktippek.inf orbex.doc; do
  grep -qx "usr/lib/lottosuite/$f" "$out/files" || fail "the package lacks the shipped $f"
done
for f in usr/share/doc/lottosuite/copyright usr/share/doc/lottosuite/changelog.gz \
         usr/share/metainfo/hu.kesmar_soft.lottosuite.metainfo.xml; do
  grep -qx "$f" "$out/files" || fail "the package lacks $f"
done
# Only the suite's own folders.
extra=$(grep -v -e '/$' -e '^usr/lib/lottosuite/' -e '^usr/bin/' -e '^usr/share/applications/' \
  -e '^usr/share/icons/' -e '^usr/share/man/man1/' -e '^usr/share/doc/lottosuite/' \
  -e '^usr/share/metainfo/' "$out/files" || true)
[ -z "$extra" ] || fail "unexpected files in the package: $extra"
grep -q 'usr/bin/orbex -> ../lib/lottosuite/orbex' "$out/contents" || fail "usr/bin/orbex is not a link"
mkdir "$out/x" && dpkg-deb -x "$deb" "$out/x"
grep -qx 'Exec="/usr/bin/orbex"' "$out/x/usr/share/applications/lottosuite-orbex.desktop" ||
  fail "the package's menu entry does not start /usr/bin/orbex"
depends=$(dpkg-deb -f "$deb" Depends)
echo "$depends" | grep -q 'libqt6widgets6' || fail "the package does not depend on Qt's widgets: $depends"
echo "$depends" | grep -q 'fonts-dejavu-core' || fail "the package does not depend on its fonts: $depends"
# Debian's own checks, where they are installed (tools/setup.sh installs them).
checked=""
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "$deb" >"$out/lintian.log" 2>&1 || {
    cat "$out/lintian.log"; fail "lintian finds errors or warnings in the package"; }
  checked="$checked, lintian clean"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$out/x/usr/share/metainfo/hu.kesmar_soft.lottosuite.metainfo.xml" \
    >"$out/appstream.log" 2>&1 || { cat "$out/appstream.log"; fail "the AppStream metainfo is not valid"; }
  checked="$checked, metainfo valid"
fi
echo "package ok: $(basename "$deb")$checked"
