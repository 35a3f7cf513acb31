# Sourced by the scripts that run the real program on a virtual 24-bit screen.

# Prints a display number from $1 up that no X server holds: neither its lock
# file nor its abstract socket, which outlives the lock file while a server
# shuts down and is shared with chroots. Programs connect through the abstract
# socket first, so a number with only the lock file free would take them to
# the wrong server. xvfb-run -a looks at the lock files alone.
free_display() {
  local display="$1"
  while [ -e "/tmp/.X$display-lock" ] || grep -q "@/tmp/.X11-unix/X$display\$" /proc/net/unix 2>/dev/null; do
    display=$((display + 1))
  done
  echo "$display"
}

# Runs the calling script again under xvfb-run, unless it runs there already,
# and has Qt use that X screen whatever the test run asked for. The search
# starts at a random number so that tests started together rarely meet.
on_virtual_screen() {
  if [ -z "${WSP_INSIDE_XVFB:-}" ]; then
    export WSP_INSIDE_XVFB=1
    exec xvfb-run -n "$(free_display $((100 + RANDOM % 500)))" -s '-screen 0 1280x1024x24' bash "$0" "$@"
  fi
  export QT_QPA_PLATFORM=xcb
}

# Starts the program under test (the command given) in the background with
# its output in program_output; sets pid.
start_program() {
  "$@" >"$program_output" 2>&1 &
  pid=$!
}

# Sets window to the visible window of the process pid, waiting up to
# TRIES × DELAY seconds for it. False when none appears, with the reason on
# standard error: at once, with the program's output, when the program has
# ended before showing one (its status then in ended_status). The window is
# found by its process, so no title has to be matched through a locale.
await_window() {
  local tries="$1" delay="$2" status
  window=""
  for _ in $(seq 1 "$tries"); do
    window="$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1 || true)"
    [ -n "$window" ] && return 0
    if ! kill -0 "$pid" 2>/dev/null; then
      status=0
      wait "$pid" 2>/dev/null || status=$?
      echo "the program ended with status $status before it showed a window; $(program_said)" >&2
      ended_status="$status"
      pid=""
      return 1
    fi
    sleep "$delay"
  done
  echo "no window of the program within $(awk -v t="$tries" -v d="$delay" 'BEGIN { print t * d }') s; $(program_said)" >&2
  return 1
}
