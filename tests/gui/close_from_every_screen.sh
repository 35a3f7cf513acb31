#!/usr/bin/env bash
# Closes the real program on a virtual screen with a small window manager in
# each of three ways (Escape, Alt+F4, the close box: a WM_DELETE_WINDOW close
# request sent through the window manager by wmctrl) from each screen state:
# the opening, the title, the working view, during a change of look and
# right after a mode click (while the argument-label box is painted). The
# process must end within a second with exit status 0 every time.
# Usage: close_from_every_screen.sh PROGRAM WINDOW_PICTURES WORK_FOLDER
source "$(dirname "$0")/prologue.sh"
program="$1"
window_pictures="$2"
work="$3"
mkdir -p "$work"

source "$(dirname "$0")/virtual_screen.sh"
on_virtual_screen "$@"

pid=""
wm_pid=""
passed=0
tally="close from every screen"
at_exit 'stop "$wm_pid"'
at_exit 'stop "$pid"'

matchbox-window-manager -use_titlebar yes >"$work/window-manager.txt" 2>&1 &
wm_pid=$!
sleep 0.5

# Where the controls are: the layout of the normal table font.
mkdir -p "$work/layout"
QT_QPA_PLATFORM=offscreen "$window_pictures" "$work/layout" >/dev/null 2>&1 || fail "window_pictures failed"
layout="$(awk 'NR > 1 && /^table font/ { exit } { print }' "$work/layout/layout.txt")"
centre_of() {
  local cx cy cw ch
  read -r cx cy cw ch < <(sed -n "s/^ *$1: x \([0-9]*\) y \([0-9]*\) w \([0-9]*\) h \([0-9]*\)$/\1 \2 \3 \4/p" <<<"$layout")
  [ -n "${ch:-}" ] || fail "control $1 missing from the layout"
  echo "$((cx + cw / 2)) $((cy + ch / 2))"
}
colour_box="$(centre_of 1027)"
mode_button="$(centre_of 1002)"

start() {
  "$program" >"$work/program-output.txt" 2>&1 &
  pid=$!
  await_window 100 0.05 || fail "no window appeared"
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# Brings the program into a screen state.
reach() {
  case "$1" in
  opening) sleep 0.3 ;;
  title) sleep 3 ;;
  working) sleep 3; click 200 150; sleep 0.8 ;;
  transition) sleep 3; click 200 150; sleep 0.8; click $colour_box; sleep 0.05 ;;
  label) sleep 3; click 200 150; sleep 0.8; click $mode_button ;;
  esac
}

# Sends the close and waits up to a second for the process to end with 0.
close_within_a_second() {
  local state="$1" how="$2"
  case "$how" in
  escape) xdotool key Escape ;;
  alt-f4) xdotool key alt+F4 ;;
  close-box) wmctrl -i -c "$window" ;;
  esac
  for _ in $(seq 1 20); do
    if ! kill -0 "$pid" 2>/dev/null; then
      local status=0
      wait "$pid" || status=$?
      pid=""
      [ "$status" -eq 0 ] || fail "$how from $state: exit status $status"
      passed=$((passed + 1))
      return
    fi
    sleep 0.05
  done
  fail "$how from $state: still running a second later"
}

for state in opening title working transition label; do
  for how in escape alt-f4 close-box; do
    start
    reach "$state"
    close_within_a_second "$state" "$how"
  done
done
echo "close from every screen: $passed passed, 0 failed"
