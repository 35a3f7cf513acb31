# Sourced by the scripts that drive the real program's window on the virtual
# screen (after prologue.sh): waiting, the window's place, pictures and pixels
# of it, and a click. They read window (set by await_window) and pictures
# (the script's picture folder).

# Polls a command (given as arguments) every 50 ms for up to five seconds;
# true as soon as it succeeds.
wait_for() {
  for _ in $(seq 1 100); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

# Window position and client size on the screen: X, Y, WIDTH, HEIGHT.
geometry() { eval "$(xdotool getwindowgeometry --shell "$window")"; }

# Saves the window's part of the screen as PICTURE_FOLDER/NAME.png.
picture() {
  geometry
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$pictures/$1.png"
}

# The colour of one client pixel as "r,g,b".
pixel() {
  geometry
  import -window root -crop "1x1+$((X + $1))+$((Y + $2))" -depth 8 +repage txt:- |
    sed -n '2s/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

# Left click at a client point.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
