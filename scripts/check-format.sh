#!/usr/bin/env bash
# Fails when a C++ file is not laid out as .clang-format says, and shows where:
# every tracked C++ file of the repository, or the files named.
# scripts/format.sh lays them out.
set -euo pipefail
source "$(dirname "$0")/cpp-files.sh"
"$clang_format" --style="$style" --dry-run -Werror "${cpp_files[@]}"
