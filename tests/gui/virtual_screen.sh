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

# Sets window to the program's visible window, waiting up to TRIES × DELAY
# seconds for it; false when none appears.
await_window() {
  local tries="$1" delay="$2"
  window=""
  for _ in $(seq 1 "$tries"); do
    window="$(xdotool search --onlyvisible --name 'Теплофизические свойства' 2>/dev/null | head -1 || true)"
    [ -n "$window" ] && return 0
    sleep "$delay"
  done
  return 1
}
