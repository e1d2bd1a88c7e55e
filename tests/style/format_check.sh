#!/bin/sh
# Fails when clang-format, with the repository's .clang-format, would change a C++ file.
# $1: the source folder, $2: clang-format.
cd "$1" || exit 1
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null) ||
  files=$(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
[ -n "$files" ] || { echo "no C++ files found in $1"; exit 1; }
# shellcheck disable=SC2086
exec "$2" --dry-run --Werror $files
