#!/bin/sh
# Installs the Debian packages the suite builds with, only those that are missing.
set -e
# xvfb, xdotool and libxcb1-dev: the end-to-end tests start the real programs on a virtual X
# server, drive them with real input and look at their windows; qt6-translations-l10n: Qt's
# own dialog texts in Hungarian; dpkg-dev and file: make package finds the libraries the
# programs need; lintian and appstream: the package test checks the package and its AppStream
# metainfo with them; clang-format: a test checks that the sources are formatted.
packages="cmake g++ make qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core xvfb xdotool libxcb1-dev qt6-translations-l10n dpkg-dev file lintian appstream clang-format"
# --fuzz: also clang with its fuzzer and sanitizer runtimes, for `make fuzz` only; the tests
# replay the fuzz corpora with g++ and need neither.
if [ "$1" = "--fuzz" ]; then
  packages="$packages clang-14 libclang-rt-14-dev"
fi
missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -q || true
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing
else
  sudo apt-get update -q || true
  sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing
fi
