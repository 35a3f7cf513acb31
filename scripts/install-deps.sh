#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need,
# only those that are missing.
set -euo pipefail
packages=(g++ clang libclang-rt-14-dev clang-format cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev locales
          qt6-base-dev libxcb1-dev fonts-liberation2 xvfb xauth xdotool xclip imagemagick
          wmctrl matchbox-window-manager valgrind
          desktop-file-utils appstream librsvg2-bin dpkg-dev debootstrap)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
# A German locale, so that the tests can show that reading a number does not
# depend on the user's locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 || true
fi
