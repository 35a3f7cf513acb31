#!/usr/bin/env bash
# Starts the real program on a virtual 24-bit screen, takes pictures of the
# opening and of the title screen, and closes it with Alt+F4 from each: the
# process must end within a second with exit status 0.
# Usage: start_and_close.sh PROGRAM PICTURE_FOLDER
source "$(dirname "$0")/prologue.sh"
program="$1"
pictures="$2"
mkdir -p "$pictures"

source "$(dirname "$0")/virtual_screen.sh"
on_virtual_screen "$@"

# The colour of one screen pixel as "r,g,b".
pixel() {
  import -window root -crop "1x1+$1+$2" +repage txt:- | sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

# Starts the program and waits for its window; sets pid and window.
start() {
  "$program" >/dev/null 2>&1 &
  pid=$!
  await_window 100 0.05 || fail "no window appeared"
}

# Alt+F4 to the window; the process must be gone within a second, status 0.
close_within_a_second() {
  xdotool windowfocus --sync "$window"
  xdotool key alt+F4
  for _ in $(seq 1 20); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" || fail "$1: exit status $?"
      return
    fi
    sleep 0.05
  done
  kill "$pid"
  fail "$1: still running a second after Alt+F4"
}

# Blue in the middle of the window: the title panel (opening or title).
expect_blue_panel() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local rgb
  rgb="$(pixel $((X + WIDTH / 2)) $((Y + HEIGHT - 30)))"
  IFS=, read -r r g b <<<"$rgb"
  [ "$b" -gt 60 ] && [ "$r" -lt "$b" ] && [ "$g" -lt "$b" ] || fail "$1: not the blue title panel ($rgb)"
}

start
sleep 0.6
import -window root "$pictures/opening.png"
expect_blue_panel "opening"
close_within_a_second "during the opening"

start
sleep 3
import -window root "$pictures/title.png"
expect_blue_panel "title"
close_within_a_second "on the title screen"
echo "start and close: 2 passed, 0 failed"
