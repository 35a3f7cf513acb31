#!/usr/bin/env python3
"""waterprops.states() over the a grid (bench/states/a_states.csv, 500 p,t
states) repeated to 10^6 states: microseconds per state on one thread against
the bare C++ computing call of the same states (threads_bench's
BareComputingCalls), and the speed-up on 2, 4 and every core. Prints the
machine's load average before and after, since other work on the machine
takes cores from the threads.

    PYTHONPATH=build/python /usr/bin/python3 bench/python_states_bench.py [BUILD_TREE]
"""
import csv
import json
import os
import subprocess
import sys
import time

import numpy as np
import waterprops

HERE = os.path.dirname(os.path.abspath(__file__))
REPEATS = 2000  # 500 × 2000 = 10^6 states


def grid():
    with open(os.path.join(HERE, "states", "a_states.csv")) as f:
        rows = list(csv.DictReader(f))
    p = np.array([float(r["p_bar"]) for r in rows])
    t = np.array([float(r["t_C"]) for r in rows])
    return np.tile(p, REPEATS), np.tile(t, REPEATS)


def bare_microseconds(tree):
    out = subprocess.run([os.path.join(tree, "bench", "threads_bench"), "--benchmark_filter=BareComputingCalls",
                          "--benchmark_repetitions=3", "--benchmark_format=json"],
                         capture_output=True, text=True, check=True).stdout
    runs = [b for b in json.loads(out)["benchmarks"] if b.get("run_type") == "iteration"]
    return min(1e6 / b["items_per_second"] for b in runs)


def states_seconds(p, t, threads, repetitions):
    best = float("inf")
    for _ in range(repetitions):
        start = time.perf_counter()
        r = waterprops.states("p,t", p, t, threads=threads)
        best = min(best, time.perf_counter() - start)
    assert r["status"].sum() == 0, "every state of the a grid is computed"
    return best


def main():
    tree = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "build")
    cores = os.cpu_count()
    print(f"load average before: {os.getloadavg()}; {cores} cores")
    p, t = grid()
    bare = bare_microseconds(tree)
    one = states_seconds(p, t, 1, 2)
    per_state = one / p.size * 1e6
    print(f"bare C++ computing call: {bare:.3f} µs per state (best of 3 runs over the 500 states)")
    print(f"states(), 1 thread: {per_state:.3f} µs per state over {p.size} states, "
          f"{per_state / bare:.3f} × the bare call")
    for threads in sorted({2, 4, cores}):
        seconds = states_seconds(p, t, threads, 3)
        print(f"states(), {threads} threads: {seconds / p.size * 1e6:.3f} µs per state, "
              f"speed-up {one / seconds:.2f} (×{one / seconds / threads:.2f} of the thread count)")
    print(f"load average after: {os.getloadavg()}")


if __name__ == "__main__":
    main()
