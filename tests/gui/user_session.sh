#!/usr/bin/env bash
# One session with the real program on a virtual 24-bit screen, worked the
# way a new user works it: the title is clicked away, "p,t" is chosen, 10 bar
# and 300 °C are typed into the two argument edits, Enter calculates, and a
# click on the steam enthalpy puts its full-precision text on the clipboard,
# which must be exactly what propcalc prints for the same state. Two more
# rounds after "Очистить" send the same keys as fast as xdotool can and read
# the P and T summary values back as well, so a key that reaches the wrong
# edit or an Enter that is lost shows. Escape must then end the program within
# a second with exit status 0. Pictures of every stage go to PICTURE_FOLDER.
# Usage: user_session.sh PROGRAM PROPCALC WINDOW_PICTURES PICTURE_FOLDER
set -euo pipefail
program="$1"
propcalc="$2"
window_pictures="$3"
pictures="$4"
mkdir -p "$pictures"
rm -f "$pictures"/*.png

source "$(dirname "$0")/virtual_screen.sh"
on_virtual_screen "$@"
source "$(dirname "$0")/prologue.sh"
source "$(dirname "$0")/window_driving.sh"
program_output="$pictures/program-output.txt"

# A picture of the window as it was when a check failed.
on_failure() { [ -z "$window" ] || picture failure 2>/dev/null; }

# The pixels of a client rectangle (x y w h), one "column r g b" a line.
pixels() {
  geometry
  import -window root -crop "${3}x${4}+$((X + $1))+$((Y + $2))" -depth 8 +repage txt:- |
    sed -n '2,$s/^\([0-9]*\),[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4/p'
}

# How many columns of a client rectangle hold a dark (text) pixel.
dark_columns() {
  pixels "$@" | awk '$2 < 160 && $3 < 160 && $4 < 160 { c[$1] = 1 } END { print length(c) }'
}

# How many pixels of a client rectangle have exactly the colour r g b.
count_colour() {
  local x="$1" y="$2" w="$3" h="$4" r="$5" g="$6" b="$7"
  pixels "$x" "$y" "$w" "$h" | awk -v r="$r" -v g="$g" -v b="$b" \
    '$2 == r && $3 == g && $4 == b { n++ } END { print n + 0 }'
}

# Centre of a control from the layout: "x y".
centre_of() {
  local r cx cy cw ch
  r="$(control "$1")"
  read -r cx cy cw ch <<<"$r"
  echo "$((cx + cw / 2)) $((cy + ch / 2))"
}

# --- What the table must show, and where everything is ---------------------

"$propcalc" p,t 10 300 --exact --plain >"$pictures/propcalc.txt" 2>/dev/null ||
  fail "propcalc p,t 10 300 --exact --plain failed"
expected_h="$(awk -F'\t' '$1 == "H" { print $3 }' "$pictures/propcalc.txt")"
expected_t="$(awk -F'\t' '$1 == "T" { print $2 }' "$pictures/propcalc.txt")"
expected_p="$(awk -F'\t' '$1 == "P" { print $2 }' "$pictures/propcalc.txt")"
[[ "$expected_h" =~ ^\ [0-9.]{19}$ ]] || fail "propcalc's steam enthalpy is not a blank and 19 digits: '$expected_h'"
[[ "$expected_t" =~ ^\ 300\.0+$ ]] || fail "propcalc's T text is not 300: '$expected_t'"
[[ "$expected_p" =~ ^\ 10\.0+$ ]] || fail "propcalc's P text is not 10: '$expected_p'"

mkdir -p "$pictures/layout"
QT_QPA_PLATFORM=offscreen "$window_pictures" "$pictures/layout" >/dev/null 2>&1 ||
  fail "window_pictures failed"
layout="$pictures/layout/layout.txt"
# The first block of layout.txt: the normal table font.
first_block="$(awk 'NR > 1 && /^table font/ { exit } { print }' "$layout")"
read -r sample_width cell_width row_height < <(
  sed -n '1s/.*sample \([0-9]*\)x[0-9]*, cell width \([0-9]*\), row height \([0-9]*\),.*/\1 \2 \3/p' <<<"$first_block")
[ -n "${row_height:-}" ] || fail "no cell width and row height in $layout"
control() {
  sed -n "s/^ *$1: x \([0-9]*\) y \([0-9]*\) w \([0-9]*\) h \([0-9]*\)$/\1 \2 \3 \4/p" <<<"$first_block"
}
for id in 1002 1006 1007 1010 1011 1012; do
  [ -n "$(control $id)" ] || fail "control $id missing from $layout"
done
indent=$((cell_width - sample_width))
read -r table_x table_y _ _ <<<"$(control 1012)"
read -r edit1_x edit1_y edit1_w edit1_h <<<"$(control 1010)"
read -r edit2_x edit2_y edit2_w edit2_h <<<"$(control 1011)"

# Cell i of the table lies in column i div 7 and row i mod 7. The value areas
# start right of the symbol button, 4 pixels after the indent.
cell_x() { echo $((table_x + ($1 / 7) * cell_width)); }
cell_y() { echo $((table_y + ($1 % 7) * row_height)); }
# Steam value (lower half) of a split cell, summary value of a whole cell.
steam_left() { echo $(($(cell_x "$1") + indent + 4)); }
steam_right() { echo $(($(cell_x "$1") + cell_width - 7)); }
steam_point() {
  echo "$((($(steam_left "$1") + $(steam_right "$1")) / 2)) $(($(cell_y "$1") + row_height * 3 / 4))"
}
summary_point() {
  echo "$((($(steam_left "$1") + $(cell_x "$1") + cell_width) / 2)) $(($(cell_y "$1") + row_height / 2))"
}
# The lower half of the H cell (row 3), where its steam value is written.
h_area="$(steam_left 3) $(($(cell_y 3) + row_height / 2)) $(($(steam_right 3) - $(steam_left 3))) $((row_height / 2 - 1))"
# A pixel inside the empty cell 18 (third column, fifth row): cell fill.
empty_x=$(($(cell_x 18) + cell_width / 2))
empty_y=$(($(cell_y 18) + 5))

# --- Conditions polled for ---------------------------------------------------

is_blue_panel() {
  geometry
  local rgb r g b
  rgb="$(pixel $((WIDTH / 2)) $((HEIGHT - 30)))"
  IFS=, read -r r g b <<<"$rgb"
  [ "$b" -gt 60 ] && [ "$r" -lt "$b" ] && [ "$g" -lt "$b" ]
}
# The grey look's cell fill RGB(160,160,160) where the title panel was blue.
is_working_view() { [ "$(pixel "$empty_x" "$empty_y")" = "160,160,160" ]; }
# White steam-value text in the lower half of the H cell.
h_value_shown() { [ "$(count_colour $h_area 255 255 255)" -gt 0 ]; }
h_value_gone() { [ "$(count_colour $h_area 255 255 255)" -eq 0 ]; }
# Text in both argument edits: a caret alone darkens one or two columns.
arguments_shown() {
  [ "$(dark_columns $((edit1_x + 2)) $((edit1_y + 2)) $((edit1_w - 4)) $((edit1_h - 4)))" -ge 5 ] &&
    [ "$(dark_columns $((edit2_x + 2)) $((edit2_y + 2)) $((edit2_w - 4)) $((edit2_h - 4)))" -ge 10 ]
}
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
# Exactly the text, a trailing line break included (the dot keeps it).
clipboard_is() {
  local text
  text="$(clipboard; echo .)"
  [ "$text" = "$1." ]
}
# The dashed selection frame RGB(255,255,0) around the H steam value.
h_framed() {
  local fx fy fw fh
  read -r fx fy fw fh <<<"$h_area"
  [ "$(count_colour $((fx - 2)) $((fy - 4)) $((fw + 6)) $((fh + 8)) 255 255 0)" -gt 20 ]
}

# Clicks a value and waits for its text on the clipboard.
copy_and_expect() {
  local what="$1" x="$2" y="$3" expected="$4"
  click "$x" "$y"
  wait_for clipboard_is "$expected" ||
    fail "$what: clipboard holds '$(clipboard)', expected '$expected'"
  pass
}

# --- The session ---------------------------------------------------------------

start_program "$program"
await_window 100 0.05 || fail "no window appeared"
pass
geometry
for id in 1002 1006 1007 1010 1011 1012; do
  read -r cx cy cw ch <<<"$(control $id)"
  [ $((cx + cw)) -le "$WIDTH" ] && [ $((cy + ch)) -le "$HEIGHT" ] ||
    fail "control $id ($cx,$cy ${cw}x$ch) lies outside the ${WIDTH}x$HEIGHT window"
done

# The opening plays for about two seconds and ignores clicks; then the title.
sleep 2.5
is_blue_panel || fail "title: not the blue title panel ($(pixel $((WIDTH / 2)) $((HEIGHT - 30))))"
picture 1-title
pass

geometry
click $((WIDTH / 2)) $((HEIGHT / 2))
wait_for is_working_view || fail "working view: no grey table after the click on the title ($(pixel "$empty_x" "$empty_y"))"
picture 2-working-view
pass

# First round: typed as a user types, each stage pictured.
xdotool windowfocus --sync "$window"
click $(centre_of 1002)
xdotool type 10
xdotool key Down
xdotool type 300
wait_for arguments_shown || fail "typed arguments: the edits do not show 10 and 300"
picture 3-typed-arguments
pass

xdotool key Return
wait_for h_value_shown || fail "calculated table: no steam enthalpy shown after Enter"
picture 4-calculated-table
pass

read -r hx hy <<<"$(steam_point 3)"
copy_and_expect "steam enthalpy" "$hx" "$hy" "$expected_h"
wait_for h_framed || fail "after the copy: no selection frame around the steam enthalpy"
picture 5-after-copy
pass

# Then twice more after "Очистить", which hides the result: the same keys as
# fast as xdotool sends them, first as separate "type --delay 0" and "key"
# calls, then all in one call without a pause between the keys. Only a
# calculation from these keys can bring the values back, and the P and T
# values show which edit received which digits.
fast_type() {
  xdotool type --delay 0 10
  xdotool key --delay 0 Down
  xdotool type --delay 0 300
  xdotool key --delay 0 Return
}
fast_keys() { xdotool key --delay 0 1 0 Down 3 0 0 Return; }
fast_round() {
  local name="$1" send="$2"
  click $(centre_of 1007)
  wait_for h_value_gone || fail "$name: the table still shows the steam enthalpy after Очистить"
  pass
  click $(centre_of 1002)
  "$send"
  wait_for h_value_shown || fail "$name: no steam enthalpy shown after 10, Down, 300, Enter"
  pass
  picture "$3"
  copy_and_expect "$name, T" "$tx" "$ty" "$expected_t"
  copy_and_expect "$name, P" "$px" "$py" "$expected_p"
  copy_and_expect "$name, steam enthalpy" "$hx" "$hy" "$expected_h"
}
read -r tx ty <<<"$(summary_point 2)"
read -r px py <<<"$(summary_point 1)"
fast_round "fast typing" fast_type 6-fast-typing
fast_round "keys in one call" fast_keys 7-keys-in-one-call

# Escape ends the program within a second, with exit status 0.
xdotool windowfocus --sync "$window"
xdotool key Escape
closed=""
for _ in $(seq 1 20); do
  if ! kill -0 "$pid" 2>/dev/null; then
    closed=1
    break
  fi
  sleep 0.05
done
[ -n "$closed" ] || fail "Escape: still running a second later"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "Escape: exit status $status; $(program_said)"
pass

finish
