#!/bin/sh
# Removes from a prefix what `make install` of the build put there, and nothing else: the list
# of files comes from installing the same build into an empty folder. The user's files live
# outside the install tree (see the README) and are never touched.
set -eu
[ $# -eq 2 ] || { echo "usage: $0 <build folder> <prefix>" >&2; exit 2; }
build=$1
prefix=$2
case "$prefix" in
  /*) ;;
  *) prefix=$(pwd)/$prefix ;;
esac
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix "$prefix" >/dev/null
(cd "$stage$prefix" && find . ! -type d) | while IFS= read -r f; do
  target="$prefix/${f#./}"
  if [ -e "$target" ] || [ -L "$target" ]; then
    rm -f "$target" && echo "Removed: $target"
  fi
done
# Of the folders, only the suite's own, once they are empty: bin/, share/applications/ and the
# like belong to the system.
(cd "$stage$prefix" && find . -type d -name 'lottosuite*' | sort -r) | while IFS= read -r d; do
  rmdir "$prefix/${d#./}" 2>/dev/null || true
done
