#!/usr/bin/env bash
# Builds the window program and starts it. Installing the missing Debian
# packages needs root or sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "start: checking the Debian packages the build needs"
bash scripts/install-deps.sh
echo "start: configuring the Release build in build/"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
echo "start: building waterprops (the first time takes a few minutes)"
cmake --build build --target waterprops
echo "start: starting build/app/waterprops"
exec build/app/waterprops
