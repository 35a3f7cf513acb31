#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the package step and the
# program need, only those that are missing. Installing needs root or sudo.
set -euo pipefail
packages=(
  # The build.
  g++ clang libclang-rt-14-dev clang-format cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libxcb1-dev librsvg2-bin
  # The program's fonts and the fallback the font tests use.
  fonts-liberation2 fonts-dejavu-core
  # The locales (a German one for the tests of locale-free number reading).
  locales
  # The window tests: a virtual screen, input, pictures, a small window
  # manager, memcheck.
  xvfb xauth xdotool xclip x11-utils imagemagick wmctrl matchbox-window-manager valgrind
  # The package step and its checks, and the tests in a fresh Debian root.
  dpkg-dev file lintian man-db desktop-file-utils appstream debootstrap git
  # The Python module, its tests and the grid across a Dask cluster.
  python3-dev python3-pybind11 pybind11-dev python3-numpy python3-pytest python3-dask python3-distributed)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then
    sudo="sudo"
  elif [ ${#missing[@]} -gt 0 ] || ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    echo "install-deps: installing Debian packages needs root or sudo; as root run: bash scripts/install-deps.sh" >&2
    [ ${#missing[@]} -eq 0 ] || echo "install-deps: missing: ${missing[*]}" >&2
    exit 1
  fi
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
# A German locale, so that the tests can show that reading a number does not
# depend on the user's locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 || true
fi
