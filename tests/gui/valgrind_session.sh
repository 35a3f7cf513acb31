#!/usr/bin/env bash
# The real program under valgrind's memcheck on a virtual screen, worked through
# one session: the title clicked away, one calculation in each of the six
# modes, a value copied, "Окно" twice, "Цвет", and Escape. memcheck must report
# no error and no definitely or possibly lost block outside the libraries' own
# reports, which valgrind.supp beside this script names by the function where
# each starts.
# Usage: valgrind_session.sh PROGRAM WINDOW_PICTURES LOG_FOLDER
set -euo pipefail
program="$1"
window_pictures="$2"
logs="$3"
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$logs/layout"
rm -f "$logs"/memcheck.*.log

source "$(dirname "$0")/virtual_screen.sh"
on_virtual_screen "$@"
source "$(dirname "$0")/prologue.sh"
program_output="$logs/program-output.txt"

# What memcheck itself said, when the program ended early.
on_failure() {
  local log
  for log in "$logs"/memcheck.*.log; do [ -f "$log" ] && { echo "$(basename "$log"):"; tail -n 20 "$log"; }; done >&2
}

# Where the controls stand: the first block of the layout the window measures.
QT_QPA_PLATFORM=offscreen "$window_pictures" "$logs/layout" >/dev/null 2>&1 || fail "window_pictures failed"
# "  1022: x 7 y 247 w 38 h 29" gives the middle "26 261", in the layout of
# the table font given (14 normal, 16 large).
control() {
  awk -v id="$1" -v font="${2:-14}" '/^table font/ { sub(":", "", $3); here = $3 == font }
    here && $1 == id ":" { print int($3 + $7 / 2), int($5 + $9 / 2) }' "$logs/layout/layout.txt"
}
# "table font 14: sample 154x14, cell width 173, row height 33, ..."
cell_width="$(awk '/^table font 14/ { sub(",", "", $8); print $8; exit }' "$logs/layout/layout.txt")"
row_height="$(awk '/^table font 14/ { sub(",", "", $11); print $11; exit }' "$logs/layout/layout.txt")"

start_program valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite,possible \
  --errors-for-leak-kinds=definite,possible --num-callers=40 \
  --suppressions="$here/valgrind.supp" --log-file="$logs/memcheck.%p.log" "$program"
await_window 3000 0.1 || fail "no window within five minutes under valgrind"

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 1; }
click_control() { read -r x y <<<"$(control "$1" "${2:-14}")"; click "$x" "$y"; }

# The colour of one client pixel as "r,g,b".
pixel() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  import -window root -crop "1x1+$((X + $1))+$((Y + $2))" -depth 8 +repage txt:- |
    sed -n '2s/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}
# The fill of the first cell: grey in the grey look, teal in the coloured one.
first_cell() { pixel $((7 + cell_width - 12)) 10; }

# Clicks on the title until the table shows (the opening, slowed down by
# valgrind, ignores clicks).
for _ in $(seq 1 150); do
  click 200 100
  [ "$(first_cell)" = "160,160,160" ] && break
  sleep 2
done
[ "$(first_cell)" = "160,160,160" ] || fail "the working view did not show"
# One calculation per mode: ps, ts, p,t, p,h, p,u, p,s.
while read -r id first second; do
  click_control "$id"
  xdotool type --delay 50 "$first"
  if [ -n "$second" ]; then
    xdotool key Down
    xdotool type --delay 50 "$second"
  fi
  xdotool key Return
  sleep 2
done <<'STATES'
1000 10
1001 100
1002 10 300
1003 10 2000
1004 10 2800
1005 10 1
STATES
# A copy of the enthalpy of the steam column.
click $((7 + 19 + 4 + (cell_width - 30) / 2)) $((7 + 3 * row_height + row_height * 3 / 4))
click_control 1022
sleep 4
click_control 1027 16  # "Цвет" in the large window
sleep 4
click_control 1022 16
for _ in $(seq 1 90); do [ "$(first_cell)" = "0,128,128" ] && break; sleep 1; done
[ "$(first_cell)" = "0,128,128" ] || fail "the coloured look in the normal window did not show"
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$logs/after-session.png"
xdotool key Escape
for _ in $(seq 1 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "still running a minute after Escape"
wait "$pid" || true
pid=""

errors=0
for log in "$logs"/memcheck.*.log; do
  summary="$(grep 'ERROR SUMMARY' "$log" || true)"
  [ -n "$summary" ] || continue
  echo "$(basename "$log"): ${summary#*== }"
  case "$summary" in *"ERROR SUMMARY: 0 errors"*) ;; *) errors=$((errors + 1)) ;; esac
done
[ "$errors" -eq 0 ] || fail "memcheck reported errors; see $logs"
pass
finish
