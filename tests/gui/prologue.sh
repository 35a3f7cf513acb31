# Sourced by every script under tests/gui, after the virtual screen (if any)
# is up: a UTF-8 locale of the tests' own whatever the caller's, a temporary
# folder, the end of the program under test and of anything else the script
# started, and one way to report a check.
#
# fail MESSAGE reports a failed check and stops the script with its summary;
# a script that sets keep_going=1 goes on to its next check instead and stops
# at finish. pass counts a check that held. at_exit COMMAND adds a command to
# run at the end, before the temporary folder goes.
set -euo pipefail
export LC_ALL=C.UTF-8
unset LANGUAGE LANG
test_name="${test_name:-$(basename "$0" .sh | tr _ ' ')}"
passed=0
failures=0
keep_going=""
pid=""
window=""
ended_status=""
work="$(mktemp -d)"
program_output="$work/program-output.txt"
exit_hooks=()

at_exit() { exit_hooks+=("$1"); }

cleanup() {
  local hook
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  for hook in ${exit_hooks[@]+"${exit_hooks[@]}"}; do eval "$hook" || true; done
  # Never delete across a mount a hook left behind.
  if ! awk -v w="$work/" 'index($2 "/", w) == 1 { found = 1 } END { exit !found }' /proc/mounts 2>/dev/null; then
    rm -rf --one-file-system "$work"
  else
    echo "left $work in place: something is still mounted there" >&2
  fi
}
trap cleanup EXIT

pass() { passed=$((passed + 1)); }

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
  if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then echo "the program under test has ended; $(program_said)" >&2; fi
  if declare -F on_failure >/dev/null; then on_failure || true; fi
  [ -n "$keep_going" ] || finish
}

# The summary line; exit status 1 when any check failed.
finish() {
  echo "$test_name: $passed passed, $failures failed"
  [ "$failures" -eq 0 ] || exit 1
  exit 0
}

# The last lines of the program's output, for a failure message.
program_said() {
  if [ -s "$program_output" ]; then
    echo "its output:"
    tail -n 30 "$program_output"
  else
    echo "it printed nothing"
  fi
}
