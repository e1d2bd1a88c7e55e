#!/bin/sh
# Installs the build into a temporary prefix and checks the tree it makes.
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for p in orbex druvan tomvik zendra; do
  [ -x "$prefix/lib/lottosuite/$p" ] || fail "program $p is not installed"
  [ "$(readlink "$prefix/bin/$p")" = "../lib/lottosuite/$p" ] || fail "bin/$p is not a link to the program"
  entry="$prefix/share/applications/lottosuite-$p.desktop"
  [ -f "$entry" ] || fail "no menu entry for $p"
  grep -qx "Exec=\"$prefix/bin/$p\"" "$entry" || fail "menu entry of $p does not start $prefix/bin/$p"
  grep -qx "Icon=lottosuite-$p" "$entry" || fail "menu entry of $p names no icon"
  grep -q '^Comment=..*' "$entry" || fail "menu entry of $p has no comment"
  for size in 48 128; do
    icon="$prefix/share/icons/hicolor/${size}x$size/apps/lottosuite-$p.png"
    [ -s "$icon" ] || fail "no $size px icon for $p"
    head -c 8 "$icon" | od -An -c | grep -q 'P   N   G' || fail "$icon is not a PNG"
  done
done
for f in XX.BMP XXK.BMP tt.BMP tx.BMP ktippek.inf orbex.doc; do
  [ -f "$prefix/lib/lottosuite/$f" ] || fail "shipped file $f is not installed"
done
# Nothing else: no tests, no build tools.
extra=$(cd "$prefix" && find . -type f -o -type l | sort | grep -v -e '^./lib/lottosuite/' \
  -e '^./bin/' -e '^./share/applications/lottosuite-' -e '^./share/icons/hicolor/' || true)
[ -z "$extra" ] || fail "unexpected files installed: $extra"
echo "install tree ok"
