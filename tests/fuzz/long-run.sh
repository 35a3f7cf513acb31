#!/usr/bin/env bash
# The long fuzz run, outside the test command, over every core:
#   seeded     INPUTS fixed-seed inputs, one seed per process; the slowest
#              call is then run once more alone and timed again;
#   libfuzzer  INPUTS libFuzzer inputs from a corpus of fixed-seed inputs,
#              going on after faults;
#   both       the one, then the other (the default).
# Prints the counts, the faults by kind and the slowest call; fails when a
# fault was found.
# usage: tests/fuzz/long-run.sh [INPUTS] [BUILD_TREE] [seeded|libfuzzer|both]
#        (10000000, build-sanitize: the tree scripts/test.sh builds with the sanitizers)
set -euo pipefail
cd "$(dirname "$0")/../.."
inputs="${1:-10000000}"
tree="${2:-build-sanitize}"
stages="${3:-both}"
jobs="$(nproc)"
per_job=$(( (inputs + jobs - 1) / jobs ))
work="$tree/fuzz-long-run"
status=0

# Fault lines by kind: without the input number and the call.
fault_kinds() { sed -E 's/^fault(, input [0-9]+)?: //; s/ in mode .*//; s/ for value .*//' | sort | uniq -c | sort -rn; }

if [ "$stages" != libfuzzer ]; then
  rm -rf "$work/seeded" && mkdir -p "$work/seeded"
  echo "== fixed-seed inputs: $jobs processes of $per_job"
  pids=()
  for ((j = 0; j < jobs; ++j)); do
    "$tree/tests/fuzz/calculation_fuzz_run" --seed $((1000 + j)) --inputs "$per_job" >"$work/seeded/$j.log" 2>&1 &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
  awk '/^seed/ { n += $3; f += $(NF-1) } END { print n " inputs, " f " faults" }' "$work"/seeded/*.log
  grep -h '^fault' "$work"/seeded/*.log | fault_kinds | head -20 || true
  # "ms seed input call" of the slowest call of each process, the slowest first.
  slowest="$(awk '/^seed/ { seed = $2; sub(":", "", seed) }
                  /^slowest/ { index_ = $6; sub(":", "", index_); call = $0; sub(/^[^:]*: /, "", call);
                               print $3, seed, index_, call }' "$work"/seeded/*.log | sort -g -r | head -1)"
  read -r ms seed index call <<<"$slowest"
  echo "slowest call during the run: $ms ms (seed $seed, input $index): $call"
  "$tree/tests/fuzz/calculation_fuzz_run" --seed "$seed" --replay "$index"
fi

if [ "$stages" != seeded ]; then
  rm -rf "$work/libfuzzer" && mkdir -p "$work/libfuzzer/corpus"
  echo "== libFuzzer: $jobs jobs of $per_job runs"
  "$tree/tests/fuzz/calculation_fuzz_run" --seed 1 --inputs 2000 --corpus "$work/libfuzzer/corpus"
  (cd "$work/libfuzzer" && CALCULATION_FUZZ_KEEP_GOING=1 ../../tests/fuzz/calculation_fuzzer -jobs="$jobs" \
     -workers="$jobs" -runs="$per_job" -max_len=256 -timeout=10 -artifact_prefix=./ corpus >libfuzzer.log 2>&1) ||
    status=1
  awk '/^fuzz tally/ { n += $3; f += $(NF-3) } END { print n " inputs, " f " with faults" }' "$work"/libfuzzer/fuzz-*.log
  grep -h '^fault' "$work"/libfuzzer/fuzz-*.log | fault_kinds | head -20 || true
  grep -h '^slowest' "$work"/libfuzzer/fuzz-*.log | sort -k3 -g -r | head -1
  if grep -q '^fault\|ERROR' "$work"/libfuzzer/fuzz-*.log; then status=1; fi
fi
exit "$status"
