#!/usr/bin/env bash
# The real program in bare environments, each a row of the table below: with
# no display to open it must end at once with status 1 and one line on
# standard error that says no display could be opened and names DISPLAY (no
# abort, no core); with only the DejaVu fonts it must say once for each
# Liberation face which DejaVu face stands in for it, and with no font at all
# that the texts may show as boxes, and in both show its window and close by
# Alt+F4 with status 0. Prints the table of what each environment gave.
# Usage: bare_environments.sh PROGRAM
set -euo pipefail
program="$(readlink -f "$1")"

source "$(dirname "$0")/virtual_screen.sh"
on_virtual_screen "$@"
source "$(dirname "$0")/prologue.sh"
keep_going=1
# In the sanitizer tree the leak checker lists the suppressions it used on
# standard error at exit: not the program's words, which this table counts.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"

dejavu=/usr/share/fonts/truetype/dejavu
[ -d "$dejavu" ] || { keep_going=""; fail "no $dejavu (Debian package fonts-dejavu-core)"; }
# A fontconfig set-up that sees only the fonts of one folder.
fonts_of() {
  mkdir -p "$work/fonts-$1" "$work/fc-cache-$1"
  cat >"$work/fonts-$1.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$2</dir>
  <cachedir>$work/fc-cache-$1</cachedir>
</fontconfig>
CONF
  echo "$work/fonts-$1.conf"
}
dejavu_only="$(fonts_of dejavu "$dejavu")"
no_fonts="$(fonts_of none "$work/fonts-none")"
nobody="$(free_display 900)"

# name | environment (env arguments, -u first) | status | what standard error
# must hold (extended regular expressions split by "~", each matched by a
# line; "only" among them: no other line) | whether a window shows.
while IFS='|' read -r name environment status said shows; do
  [ -n "$name" ] || continue
  name="$(echo $name)"; status="$(echo $status)"; shows="$(echo $shows)"
  eval "args=($environment)"
  # Cores on, in a folder of its own, so that an abort would leave one.
  mkdir -p "$work/run"
  (cd "$work/run" && ulimit -c unlimited 2>/dev/null; exec env "${args[@]}" "$program") >"$program_output" 2>&1 &
  pid=$!
  got=""
  if [ "$shows" = window ]; then
    if await_window 200 0.05; then
      sleep 0.5
      xdotool windowfocus --sync "$window" key alt+F4 || true
    else
      fail "$name: no window"
    fi
  fi
  for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then fail "$name: still running five seconds on"; kill "$pid"; fi
  got="${ended_status:-0}"
  [ -z "$pid" ] || wait "$pid" || got=$?
  ended_status=""
  pid=""
  output="$(grep -v -e '^QStandardPaths: ' -e '^This plugin does not support' "$program_output" || true)"
  printf '| %-28s | %3s | %s\n' "$name" "$got" "$(tr '\n' ' ' <<<"$output")"
  [ "$got" = "$status" ] || fail "$name: status $got, expected $status"
  only=""
  lines=0
  while read -r pattern; do
    [ "$pattern" = only ] && { only=1; continue; }
    lines=$((lines + 1))
    grep -qE "$pattern" <<<"$output" || fail "$name: standard error lacks /$pattern/"
  done < <(tr '~' '\n' <<<"$said" | sed 's/^ *//; s/ *$//' | grep -v '^$')
  [ -z "$only" ] || [ "$(grep -c . <<<"$output" || true)" -eq "$lines" ] ||
    fail "$name: more than the $lines expected lines"
  [ -z "$(ls -A "$work/run")" ] || fail "$name: left $(ls -A "$work/run")"
  rm -rf "$work/run"
  [ "$failures" -gt 0 ] || pass
done <<TABLE
no DISPLAY          | -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE | 1 | only ~ ^waterprops: no display could be opened: DISPLAY is not set\$ | none
DISPLAY=:$nobody (no server) | -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE DISPLAY=:$nobody | 1 | only ~ ^waterprops: no display could be opened at DISPLAY=:$nobody\$ | none
unknown QT_QPA_PLATFORM  | QT_QPA_PLATFORM=nosuchplatform | 1 | only ~ ^waterprops: no display could be opened: the window platform "nosuchplatform" named by QT_QPA_PLATFORM is not installed \\(DISPLAY=:[0-9]+\\)\$ | none
only DejaVu fonts   | FONTCONFIG_FILE=$dejavu_only | 0 | only ~ "Liberation Serif" .*"DejaVu Serif" stands in ~ "Liberation Sans" .*"DejaVu Sans" stands in ~ "Liberation Mono" .*"DejaVu Sans Mono" stands in | window
no fonts at all     | FONTCONFIG_FILE=$no_fonts | 0 | no installed font has Cyrillic and Greek letters; the texts may show as boxes | window
TABLE
finish
