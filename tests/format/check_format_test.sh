#!/usr/bin/env bash
# The layout check refuses a misformatted file and names it, passes a formatted
# one, and format.sh turns the first into the second (a region the layout
# leaves alone included), so that the check and the formatter agree.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
scripts="$here/../../scripts"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cp "$here/misformatted.cpp.sample" "$work/misformatted.cpp"
cp "$here/formatted.cpp.sample" "$work/formatted.cpp"

if bash "$scripts/check-format.sh" "$work/misformatted.cpp" >"$work/refused.log" 2>&1; then
  fail "the check passed a misformatted file"
fi
grep -q "misformatted.cpp:.*code should be clang-formatted" "$work/refused.log" ||
  fail "the check did not name the misformatted file: $(cat "$work/refused.log")"

bash "$scripts/check-format.sh" "$work/formatted.cpp" || fail "the check refused a formatted file"

bash "$scripts/format.sh" "$work/misformatted.cpp"
cmp "$work/misformatted.cpp" "$here/formatted.cpp.sample" ||
  fail "format.sh did not lay the file out as formatted.cpp.sample: $(diff "$work/misformatted.cpp" "$here/formatted.cpp.sample")"
bash "$scripts/check-format.sh" "$work/misformatted.cpp" || fail "the check refused what format.sh laid out"
echo "the check refuses the misformatted file, and format.sh makes it pass"
