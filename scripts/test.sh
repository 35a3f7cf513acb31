#!/usr/bin/env bash
# Builds everything and runs every test: the physics (label core) and the
# window layer and dialog (label ui, headless); then builds the same sources
# and tests once more with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang, which also builds the libFuzzer target and its short run, label
# fuzz) and runs every test there. Both trees treat warnings as errors. Fails
# when any test fails in either tree. WSP_JOBS sets how many compilers and
# tests run at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs="${WSP_JOBS:-$(nproc)}"
status=0

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DWSP_WERROR=ON -DWSP_CHECK_FORMAT=ON
cmake --build build -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs" --timeout 600 || status=1

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DWSP_SANITIZE=ON -DWSP_WITH_BENCH=OFF -DWSP_WERROR=ON
cmake --build build-sanitize -j "$jobs"
UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" --timeout 600 || status=1

exit "$status"
