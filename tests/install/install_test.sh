#!/bin/sh
# Installs the build into a temporary prefix as `make install` does, checks the tree it makes,
# then uninstalls it as `make uninstall` does and checks that only what was there before is left.
set -eu
build=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

# What the user and other programs have in the prefix; with PREFIX=$HOME/.local the user's own
# files lie in share/lottosuite/.
mkdir -p "$prefix/share/lottosuite" "$prefix/bin" "$prefix/share/applications"
printf 'user' >"$prefix/share/lottosuite/orbex.arh"
printf 'other' >"$prefix/bin/other"
printf 'other' >"$prefix/share/applications/other.desktop"
(cd "$prefix" && find . ! -type d | sort) >"$work/before"

cmake --install "$build" --prefix "$prefix" --strip >/dev/null

for p in orbex druvan tomvik zendra; do
  entry="$prefix/share/applications/lottosuite-$p.desktop"
  [ -f "$entry" ] || fail "no menu entry for $p"
  [ -x "$prefix/lib/lottosuite/$p" ] || fail "program $p is not installed"
  file -L "$prefix/lib/lottosuite/$p" | grep -q ', stripped' || fail "program $p is not stripped"
  [ -s "$prefix/share/man/man1/$p.1.gz" ] || fail "no manual page for $p"
  grep -qx "StartupWMClass=$p" "$entry" || fail "menu entry of $p names no window class"
  [ "$(readlink "$prefix/bin/$p")" = "../lib/lottosuite/$p" ] || fail "bin/$p is not a link to the program"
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
[ -s "$prefix/share/metainfo/hu.kesmar_soft.lottosuite.metainfo.xml" ] || fail "no AppStream metainfo"
for f in copyright changelog.gz; do
  [ -s "$prefix/share/doc/lottosuite/$f" ] || fail "no $f"
done
# Nothing else: no tests, no build tools.
extra=$(cd "$prefix" && find . -type f -o -type l | sort | grep -v -e '^./lib/lottosuite/' \
  -e '^./bin/' -e '^./share/applications/' -e '^./share/icons/hicolor/' \
  -e '^./share/man/man1/' -e '^./share/doc/lottosuite/' -e '^./share/metainfo/' \
  -e '^./share/lottosuite/orbex.arh$' || true)
[ -z "$extra" ] || fail "unexpected files installed: $extra"

"$source_dir/tools/uninstall.sh" "$build" "$prefix" >/dev/null
(cd "$prefix" && find . ! -type d | sort) >"$work/after"
[ ! -e "$prefix/lib/lottosuite" ] || fail "uninstall left the program folder"
diff "$work/before" "$work/after" >&2 || fail "uninstall did not leave the prefix as it was before"
[ "$(cat "$prefix/share/lottosuite/orbex.arh")" = user ] || fail "uninstall changed the user's file"
echo "install tree ok, uninstalled"
