# Sourced by the scripts that run the real program on a virtual 24-bit screen.

# Runs the calling script again under xvfb-run, unless it runs there already,
# and has Qt use that X screen whatever the test run asked for.
on_virtual_screen() {
  if [ -z "${WSP_INSIDE_XVFB:-}" ]; then
    export WSP_INSIDE_XVFB=1
    exec xvfb-run -a -s '-screen 0 1280x1024x24' bash "$0" "$@"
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
