# The fuzzer's argument texts (numbers at every limit in many spellings, huge
# exponents, long digit strings, NaN and infinity, stray bytes) through the
# module: no crash and no hang, and every state of states() is the state() of
# its texts, its refusal word for word.
import math
import os
import subprocess
from collections import defaultdict

import numpy as np
import pytest
import waterprops

from conftest import program_environment

INPUTS = 6000


def fuzz_states():
    program = os.environ.get("WSP_FUZZ_RUN")
    if not program:
        pytest.skip("WSP_FUZZ_RUN names no calculation_fuzz_run program")
    out = subprocess.run([program, "--seed", "7", "--inputs", str(INPUTS), "--texts", "-"], capture_output=True, text=True,
                         check=True, env=program_environment()).stdout
    groups = defaultdict(list)
    for line in out.splitlines():
        mode, units, first, second = line.split("\t")
        text = lambda h: "" if h == "-" else bytes.fromhex(h).decode("latin-1")
        groups[(mode, units)].append((text(first), text(second)))
    return groups


def test_fuzz_texts_give_each_state_its_own_result():
    groups = fuzz_states()
    assert len(groups) == 18  # every mode in every unit system
    computed = refused = 0
    for (mode, units), texts in groups.items():
        one_argument = mode in ("ps", "ts")
        firsts = np.array([f for f, _ in texts], dtype=object)
        seconds = None if one_argument else np.array([s for _, s in texts], dtype=object)
        for results in ("si", "technical"):
            grid = waterprops.states(mode, firsts, seconds, args=units, results=results, threads=4)
            for i, (first, second) in enumerate(texts):
                try:
                    state = waterprops.state(mode, first, None if one_argument else second, args=units,
                                             results=results)
                except ValueError as refusal:
                    assert grid["status"][i] == 1 and grid["reason"][i] == str(refusal), (mode, first, second)
                    refused += 1
                    continue
                assert grid["status"][i] == 0, (mode, first, second, grid["reason"][i])
                computed += 1
                for key in waterprops.PROPERTIES:
                    values = state[key] if isinstance(state[key], tuple) else (state[key],)
                    got = grid[key][i].reshape(-1)
                    for value, element in zip(values, got):
                        if value is None:
                            assert math.isnan(element), (mode, first, second, key)
                        else:
                            assert value == element and math.copysign(1, value) == math.copysign(1, element), \
                                (mode, first, second, key)
    # The texts reach both the computation and the refusals.
    assert computed > 1000 and refused > 1000
