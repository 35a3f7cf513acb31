#!/usr/bin/env bash
# The long fuzz run, outside the test command: INPUTS fixed-seed inputs spread
# over every core (one seed per process), then INPUTS libFuzzer inputs over
# every core, starting from a corpus of fixed-seed inputs. Prints the counts
# and the slowest call of each; fails when a fault was found.
# usage: tests/fuzz/long-run.sh [INPUTS] [BUILD_TREE]   (10000000, build-sanitize)
# The tree is the one scripts/test.sh builds with the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/../.."
inputs="${1:-10000000}"
tree="${2:-build-sanitize}"
jobs="$(nproc)"
per_job=$(( (inputs + jobs - 1) / jobs ))
work="$tree/fuzz-long-run"
rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts"

echo "== fixed-seed inputs: $jobs processes of $per_job"
pids=()
for ((j = 0; j < jobs; ++j)); do
  "$tree/tests/fuzz/calculation_fuzz_run" --seed $((1000 + j)) --inputs "$per_job" >"$work/seed-$j.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
grep -h '^fault' "$work"/seed-*.log | head -20 || true
awk '/^seed/ { n += $3 } END { print n " fixed-seed inputs" }' "$work"/seed-*.log
grep -h '^slowest' "$work"/seed-*.log | sort -k3 -g | tail -1

echo "== libFuzzer: $jobs jobs of $per_job runs"
"$tree/tests/fuzz/calculation_fuzz_run" --seed 1 --inputs 2000 --corpus "$work/corpus"
(cd "$work" && ../tests/fuzz/calculation_fuzzer -jobs="$jobs" -workers="$jobs" -runs="$per_job" \
   -max_len=256 -timeout=10 -artifact_prefix=artifacts/ corpus >libfuzzer.log 2>&1) || status=1
awk '/^fuzz tally/ { n += $3 } END { print n " libFuzzer inputs" }' "$work"/fuzz-*.log
grep -h '^slowest' "$work"/fuzz-*.log | sort -k3 -g | tail -1
if ls "$work"/artifacts/* >/dev/null 2>&1; then
  echo "libFuzzer kept failing inputs in $work/artifacts"
  grep -h '^fault\|ERROR' "$work"/fuzz-*.log | head -20
  status=1
fi
exit "$status"
