#!/usr/bin/env bash
# Runs the real program on a virtual screen with a fresh, empty HOME, XDG
# folders, temporary folder and working folder: the opening, a click to the
# working window, a calculation typed in, Escape. Then nothing may be left:
# no file or folder in any of them (no settings, no caches, no logs) and no
# process that descends from the program (each carries a marker in its
# environment, which even a process that left its group keeps).
# Usage: leaves_nothing_behind.sh PROGRAM
source "$(dirname "$0")/prologue.sh"
program="$(readlink -f "$1")"

source "$(dirname "$0")/virtual_screen.sh"
on_virtual_screen "$@"

keep_going
temporary_folder base
pid=""
at_exit 'stop "$pid"'
folders=(home config cache data state runtime tmp cwd)
for f in "${folders[@]}"; do mkdir -m 700 "$base/$f"; done
marker="WSP_SESSION_MARK=$$-$RANDOM-$(date +%s%N)"

(cd "$base/cwd" && exec env HOME="$base/home" XDG_CONFIG_HOME="$base/config" XDG_CACHE_HOME="$base/cache" \
  XDG_DATA_HOME="$base/data" XDG_STATE_HOME="$base/state" XDG_RUNTIME_DIR="$base/runtime" \
  TMPDIR="$base/tmp" "$marker" "$program") >"$base/output.txt" 2>&1 &
pid=$!

await_window 100 0.05 || { fail "no window appeared: $(cat "$base/output.txt")"; exit 1; }

# The opening, the title, the working window, a p,t calculation, Escape.
sleep 2.5
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
sleep 0.5
xdotool windowfocus --sync "$window"
xdotool type 10
xdotool key Down
xdotool type 300
xdotool key Return
sleep 0.3
xdotool key Escape
for _ in $(seq 1 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$pid" 2>/dev/null; then
  fail "the program still runs two seconds after Escape"
else
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$base/output.txt")"
fi
pid=""

for f in "${folders[@]}"; do
  left="$(find "$base/$f" -mindepth 1 | sed "s|^$base/||")"
  [ -z "$left" ] || fail "left in $f: $left"
done
for environ in /proc/[0-9]*/environ; do
  if { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qx "$marker"; then
    p="${environ#/proc/}"; p="${p%/environ}"
    fail "process $p ($(tr '\0' ' ' <"/proc/$p/cmdline" 2>/dev/null)) is left from the program"
  fi
done

finish "leaves nothing behind"
echo "leaves nothing behind: no file in ${#folders[@]} folders, no process left"
