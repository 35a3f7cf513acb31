#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
if [ -x build/app/waterprops ]; then
  exec build/app/waterprops
else
  # Until the window exists: a short state table from the calculation core.
  exec build/tools/propcalc p,t 10 100
fi
