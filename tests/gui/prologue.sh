# Sourced first by every script that tests the real program, its installation
# or its package. It stops the script at the first failing command and gives:
#   fail MESSAGE    a failed check: prints it and ends the script with status 1,
#                   or, after keep_going, counts it and lets the script go on
#   keep_going      from now on fail counts the failure in $failures
#   finish NAME     ends a script that kept going: status 1 if anything failed
#   at_exit 'CMD'   runs CMD when the script ends, however it ends (the last
#                   registered first)
#   stop PID        ends the process if it still runs and waits for it
#   temporary_folder VAR  sets VAR to a new folder, removed when the script ends
# A script that counts its passed checks in $passed and names itself in
# $tally has fail print the tally too; one that defines on_failure has fail
# call it first (a picture of the screen, say). Folders and processes come only after
# on_virtual_screen (virtual_screen.sh), which starts the script once more.
set -euo pipefail

failures=0
failing_counts=""
fail() {
  echo "FAIL: $*" >&2
  if [ -n "$failing_counts" ]; then
    failures=$((failures + 1))
    return 0
  fi
  if declare -F on_failure >/dev/null; then on_failure || true; fi
  [ -z "${tally:-}" ] || echo "$tally: ${passed:-0} passed, 1 failed" >&2
  exit 1
}
keep_going() { failing_counts=1; }
finish() {
  [ "$failures" -eq 0 ] || { echo "$1: $failures failed" >&2; exit 1; }
}

exit_commands=()
at_exit() { exit_commands=("$1" "${exit_commands[@]}"); }
run_exit_commands() {
  local command
  for command in "${exit_commands[@]}"; do eval "$command" || true; done
}
trap run_exit_commands EXIT

stop() {
  if [ -n "$1" ] && kill -0 "$1" 2>/dev/null; then
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
  fi
  return 0
}

temporary_folder() {
  local folder
  folder="$(mktemp -d)"
  printf -v "$1" '%s' "$folder"
  at_exit "rm -rf '$folder'"
}
