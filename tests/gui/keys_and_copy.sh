#!/usr/bin/env bash
# The real program on a virtual 24-bit screen, worked from the keyboard and
# copied whole. The window's Motif hints offer no resize function or handle
# and its size hints fix its size. A p,t state is typed (10, Down, 300,
# Enter), "Окно" is pressed twice, "p,s" is clicked and 10, Down, 7, Enter
# typed: a click on the steam entropy must then copy propcalc's text of that
# value (after "Окно" the edits' focus notifications used to be lost, and Down
# went back to the first edit). The same p,s state is reached again with the
# mode buttons found by Tab alone and pressed by Space. Ctrl+C copies the
# whole table, which must be propcalc's labelled table of the same state field
# by field, in SI results and then in British ones. Last, under a window
# manager that maximises every window, the area beyond the dialog is the
# dialog's grey. Pictures of every stage go to PICTURE_FOLDER.
# Usage: keys_and_copy.sh PROGRAM PROPCALC WINDOW_PICTURES PICTURE_FOLDER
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
wm_pid=""
at_exit '[ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null'
# A picture of the window as it was when a check failed.
on_failure() { [ -n "$window" ] && picture failure; }

# The program's visible window, by its process and its class.
find_window() {
  window="$(xdotool search --all --onlyvisible --pid "$pid" --class waterprops 2>/dev/null | head -1 || true)"
  [ -n "$window" ]
}

keys() { xdotool key --delay 30 "$@"; }
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
clipboard_is() { [ "$(clipboard; echo .)" = "$1." ]; }
clipboard_differs() { [ "$(clipboard; echo .)" != "$1." ]; }

# --- Where everything is, and what propcalc says -----------------------------

mkdir -p "$pictures/layout"
QT_QPA_PLATFORM=offscreen "$window_pictures" "$pictures/layout" >/dev/null 2>&1 || fail "window_pictures failed"
first_block="$(awk 'NR > 1 && /^table font/ { exit } { print }' "$pictures/layout/layout.txt")"
large_block="$(awk '/^table font/ { n++ } n == 2 { print }' "$pictures/layout/layout.txt")"
read -r sample_width cell_width row_height < <(
  sed -n '1s/.*sample \([0-9]*\)x[0-9]*, cell width \([0-9]*\), row height \([0-9]*\),.*/\1 \2 \3/p' <<<"$first_block")
[ -n "${row_height:-}" ] || fail "no cell width and row height in the layout"
control() { sed -n "s/^ *$1: x \([0-9]*\) y \([0-9]*\) w \([0-9]*\) h \([0-9]*\)$/\1 \2 \3 \4/p" <<<"${2:-$first_block}"; }
# The middle of a control in the normal layout, or in the large one.
centre_of() {
  local cx cy cw ch
  read -r cx cy cw ch <<<"$(control "$1" "${2:-}")"
  [ -n "${ch:-}" ] || fail "control $1 missing from the layout"
  echo "$((cx + cw / 2)) $((cy + ch / 2))"
}
read -r table_x table_y _ _ <<<"$(control 1012)"
indent=$((cell_width - sample_width))
# The steam (lower) half of cell i, in column i div 7 and row i mod 7.
steam_point() {
  local x=$((table_x + ($1 / 7) * cell_width)) y=$((table_y + ($1 % 7) * row_height))
  echo "$((x + (indent + 4 + cell_width - 7) / 2)) $((y + row_height * 3 / 4))"
}

plain_field() { # STATE... : the steam S text of propcalc's plain rows
  "$propcalc" "$@" --exact --plain | awk -F'\t' '$1 == "S" { print $3 }'
}
s_ps="$(plain_field p,s 10 7)"
s_pt="$(plain_field p,t 10 300)"
[[ "$s_ps" =~ ^\ 7\.[0-9]{17}$ ]] || fail "propcalc's steam S of p,s 10 7 is '$s_ps'"
[ "$s_pt" != "$s_ps" ] || fail "the steam S of p,t 10 300 and p,s 10 7 agree: the copies could not tell them apart"

# Compares the copied table with propcalc's labelled table field by field.
# propcalc pads its columns, which start where the column heads do; the copy
# separates its fields by tabs.
compare_tables() {
  local what="$1" copied="$2" labelled="$3"
  mapfile -t c_lines <<<"$copied"
  mapfile -t p_lines <<<"$labelled"
  [ "${#c_lines[@]}" -eq "${#p_lines[@]}" ] ||
    fail "$what: ${#c_lines[@]} copied lines, propcalc has ${#p_lines[@]}"
  local heads=5 i
  for ((i = 0; i < heads; i++)); do
    [ "${c_lines[i]}" = "${p_lines[i]}" ] || fail "$what: header line $((i + 1)) '${c_lines[i]}', propcalc '${p_lines[i]}'"
  done
  local starts=(0) head="${p_lines[heads]}" word prefix
  for word in "свойство" "единица" "вода" "пар"; do
    prefix="${head%%"$word"*}"
    starts+=("${#prefix}")
  done
  for ((i = heads; i < ${#p_lines[@]}; i++)); do
    local line="${p_lines[i]}" rest="${c_lines[i]}" k expected got
    for k in 0 1 2 3 4; do
      if [ "$k" -lt 4 ]; then
        expected="${line:${starts[k]}:$((starts[k + 1] - starts[k]))}"
        [[ "$rest" == *$'\t'* ]] || fail "$what: line $((i + 1)) has fewer than five fields: '${c_lines[i]}'"
        got="${rest%%$'\t'*}"
        rest="${rest#*$'\t'}"
      else
        expected="${line:${starts[k]}}"
        [[ "$rest" != *$'\t'* ]] || fail "$what: line $((i + 1)) has more than five fields: '${c_lines[i]}'"
        got="$rest"
      fi
      expected="${expected%"${expected##*[! ]}"}"
      [ "$got" = "$expected" ] || fail "$what: line $((i + 1)) field $((k + 1)) is '$got', propcalc '$expected'"
    done
  done
}

# --- The window's hints ------------------------------------------------------

start_program "$program"
await_window 100 0.05 || fail "no window of the program"
geometry
motif="$(xprop -id "$window" _MOTIF_WM_HINTS)"
echo "$motif"
read -r flags functions decorations _ <<<"$(sed 's/.*= //; s/,/ /g' <<<"$motif")"
[ $((flags & 3)) -eq 3 ] || fail "Motif hints without functions and decorations: $motif"
# Functions: move 4, minimise 8, close 32, and never resize 2 (nor all 1).
[ $((functions)) -eq $((4 | 8 | 32)) ] || fail "Motif functions $functions: not move, minimise and close alone"
# Decorations: border 2, title 8, menu 16, minimise 32; no resize handle 4.
[ $((decorations)) -eq $((2 | 8 | 16 | 32)) ] || fail "Motif decorations $decorations: not border, title, menu and minimise alone"
size="$(xprop -id "$window" WM_NORMAL_HINTS)"
echo "$size"
minimum="$(sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p' <<<"$size")"
maximum="$(sed -n 's/.*maximum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p' <<<"$size")"
[ -n "$minimum" ] && [ "$minimum" = "$maximum" ] || fail "size hints: minimum '$minimum', maximum '$maximum'"
[ "$minimum" = "${WIDTH}x$HEIGHT" ] || fail "fixed size $minimum is not the window's ${WIDTH}x$HEIGHT"

# --- The session -------------------------------------------------------------

sleep 2.5
geometry
click $((WIDTH / 2)) $((HEIGHT / 2))
sleep 0.5
xdotool windowfocus --sync "$window" || true
picture 1-working-view

click $(centre_of 1002)
xdotool type 10
keys Down
xdotool type 300
keys Return
sleep 0.3
click $(centre_of 1022)
sleep 1
find_window || fail "no window after the first \"Окно\""
click $(centre_of 1022 "$large_block")
sleep 1
find_window || fail "no window after the second \"Окно\""
picture 2-after-window-twice
click $(centre_of 1005)
xdotool type 10
keys Down
xdotool type 7
keys Return
sleep 0.3
picture 3-p-s-by-mouse
read -r sx sy <<<"$(steam_point 7)"
click "$sx" "$sy"
wait_for clipboard_is "$s_ps" || fail "p,s after \"Окно\" twice: clipboard '$(clipboard)', propcalc '$s_ps'"

# Tab alone to the mode buttons (from the second edit: three stops to p,t,
# six to p,s), Space to press them.
keys Tab Tab Tab space
xdotool type 10
keys Down
xdotool type 300
keys Return
sleep 0.3
click "$sx" "$sy"
wait_for clipboard_is "$s_pt" || fail "p,t by Tab and Space: clipboard '$(clipboard)', propcalc '$s_pt'"
keys Tab Tab Tab Tab Tab Tab space
xdotool type 10
keys Down
xdotool type 7
keys Return
sleep 0.3
picture 4-p-s-by-keys
click "$sx" "$sy"
wait_for clipboard_is "$s_ps" || fail "p,s by Tab and Space: clipboard '$(clipboard)', propcalc '$s_ps'"

# --- The whole table, in two unit systems --------------------------------------

keys ctrl+c
wait_for clipboard_differs "$s_ps" || fail "Ctrl+C: the clipboard still holds the one value"
copied="$(clipboard)"
printf '%s\n' "$copied" >"$pictures/copy-si.txt"
compare_tables "SI" "$copied" "$("$propcalc" p,s 10 7 --exact)"

# British results: the unit box reached by Tab (from the second edit, past the
# six modes, "Цвет" and the digits), opened by Space, Down to "Брит.", Enter to
# pick it, then Enter to calculate again.
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab space
sleep 0.3
keys Down Return
sleep 0.3
keys Return
sleep 0.3
picture 5-british-results
before="$(clipboard)"
keys ctrl+c
wait_for clipboard_differs "$before" || fail "Ctrl+C in British results: the clipboard holds the SI table"
copied="$(clipboard)"
printf '%s\n' "$copied" >"$pictures/copy-british.txt"
compare_tables "British results" "$copied" "$("$propcalc" p,s 10 7 --exact --results british)"

kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""

# --- Beyond the dialog under a maximising window manager -------------------------

matchbox-window-manager -use_titlebar yes >"$pictures/window-manager.txt" 2>&1 &
wm_pid=$!
sleep 0.5
start_program "$program"
await_window 100 0.05 || fail "no window under the window manager"
sleep 1
geometry
picture 6-maximised
dialog_w="${minimum%x*}"
dialog_h="${minimum#*x}"
[ "$WIDTH" -gt $((dialog_w + 40)) ] && [ "$HEIGHT" -gt $((dialog_h + 40)) ] ||
  fail "the window manager left the window at ${WIDTH}x$HEIGHT: nothing beyond the dialog to look at"
for point in "$((dialog_w + 20)) 10" "10 $((dialog_h + 20))" "$((dialog_w + 20)) $((dialog_h + 20))"; do
  beyond="$(pixel $point)"
  [ "$beyond" = "192,192,192" ] || fail "beyond the dialog at $point: $beyond, not the dialog's grey"
done

finish
