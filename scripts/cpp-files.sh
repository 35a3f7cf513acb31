# The C++ files the layout scripts work on, into the array cpp_files: the
# files named on the command line, or else every tracked C++ file of the
# repository (every C++ file outside the build trees, in a copy without git). Sourced by check-format.sh and format.sh, so that both always
# take the same files and the same style (.clang-format of the repository, as
# Debian 12's clang-format 14 reads it).
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
style="file:$repo/.clang-format"
clang_format="${CLANG_FORMAT:-clang-format}"
cpp_files=()
if [ $# -gt 0 ]; then
  cpp_files=("$@")
else
  if git -C "$repo" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    while IFS= read -r -d '' file; do
      cpp_files+=("$repo/$file")
    done < <(git -C "$repo" ls-files -z -- '*.cpp' '*.h')
  else
    # A copy of the sources without git (an unpacked archive): every C++
    # file outside the build trees.
    while IFS= read -r -d '' file; do
      cpp_files+=("$file")
    done < <(find "$repo" \( -name 'build*' -o -name '.git' \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
  fi
fi
if [ ${#cpp_files[@]} -eq 0 ]; then
  echo "$(basename "$0"): no C++ files" >&2
  exit 2
fi
