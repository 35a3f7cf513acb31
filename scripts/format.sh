#!/usr/bin/env bash
# Lays out every tracked C++ file of the repository, or the files named, as
# .clang-format says, in place; a region between `// clang-format off` and
# `// clang-format on` keeps its own layout. scripts/check-format.sh passes
# afterwards.
set -euo pipefail
source "$(dirname "$0")/cpp-files.sh"
"$clang_format" --style="$style" -i "${cpp_files[@]}"
