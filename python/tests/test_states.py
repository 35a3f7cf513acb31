# states() over arrays: each element is the state() of its arguments, the
# arrays broadcast as NumPy broadcasts, refused states say why, and the thread
# count changes no bit.
import math
import sys
import time

import numpy as np
import pytest
import waterprops

SPLIT = [k for k in waterprops.PROPERTIES if k not in waterprops.SUMMARY]


def bits(a):
    """The array's doubles as integers: equal only when every bit is (NaN too)."""
    return np.ascontiguousarray(a, dtype=np.float64).view(np.uint64)


def assert_same_bits(one, other):
    assert one.keys() == other.keys()
    for key in one:
        if one[key].dtype == np.float64:
            assert np.array_equal(bits(one[key]), bits(other[key])), key
        else:
            assert np.array_equal(one[key], other[key]), key


def as_state(result, index):
    """The element of states() at index in the form state() gives."""
    none = lambda x: None if math.isnan(x) else float(x)
    out = {k: none(result[k][index]) for k in waterprops.SUMMARY}
    out.update({k: tuple(none(x) for x in result[k][index]) for k in SPLIT})
    out["phase"] = waterprops.PHASES[result["phase"][index]]
    out["region"] = waterprops.REGIONS[result["region"][index]]
    return out


# name, mode, first, second, args: grids over which every element is checked
# against its own state() call, refused elements included.
GRIDS = [
    ("p,t across water, steam and supercritical fluid", "p,t",
     np.geomspace(0.01, 1000, 13)[:, None], np.linspace(0, 800, 17)[None, :], "si"),
    ("p,h across the two-phase region", "p,h", np.array([[1.0], [50], [200], [400]]),
     np.linspace(-50, 4500, 23), "si"),
    ("p,s in British units", "p,s", np.array([[15.0], [1500], [5000]]), np.linspace(0, 2.2, 9), "british"),
    ("p,u in technical units", "p,u", np.array([[1.0], [100]]), np.linspace(0, 900, 7), "technical"),
    ("the saturation line by pressure", "ps", np.geomspace(0.001, 300, 19), None, "si"),
    ("the saturation line by temperature", "ts", np.linspace(-10, 400, 21), None, "british"),
    ("texts as propcalc reads them", "p,t", np.array(["10", "1D1", "1e1", "10,5", "", "x", "+10.0"]),
     np.array(["300", "300", "3e2", "300", "300", "300", "0300"]), "si"),
]


@pytest.mark.parametrize("name, mode, first, second, args", GRIDS, ids=[g[0] for g in GRIDS])
def test_every_element_is_its_own_state(name, mode, first, second, args):
    for results in ("si", "british"):
        grid = waterprops.states(mode, first, second, args=args, results=results, threads=3)
        shape = np.broadcast_shapes(np.shape(first), np.shape(second))
        firsts = np.broadcast_to(first, shape)
        seconds = None if second is None else np.broadcast_to(second, shape)
        for index in np.ndindex(shape):
            arguments = (firsts[index],) + (() if seconds is None else (seconds[index],))
            arguments = tuple(a.item() for a in arguments)
            try:
                expected = waterprops.state(mode, *arguments, args=args, results=results)
            except ValueError as refusal:
                assert grid["status"][index] == 1 and grid["reason"][index] == str(refusal), index
                assert grid["phase"][index] == -1 and grid["region"][index] == -1
                assert all(np.isnan(grid[k][index]).all() for k in waterprops.PROPERTIES)
                continue
            assert grid["status"][index] == 0 and grid["reason"][index] == "", index
            got = as_state(grid, index)
            expected.pop("mode")
            # Bit for bit: the same float objects compare by value, and no
            # value of a state is a NaN or a signed zero the table would show.
            assert got == expected, index


# name, first, second, the shape of the result
SHAPES = [
    ("two scalars", 10, 300, ()),
    ("a scalar and a row", 10, [100, 200, 300], (3,)),
    ("a column and a row", [[1], [10]], [100, 200, 300], (2, 3)),
    ("three dimensions", np.full((2, 1, 4), 10.0), np.full((3, 1), 300.0), (2, 3, 4)),
    ("no states", np.zeros((0, 5)), 300, (0, 5)),
    ("integers", np.array([10, 20], dtype=np.int32), np.array([300], dtype=np.uint16), (2,)),
    ("a column of texts and numbers", np.array([["10"], [10.0]], dtype=object), ["300", 300], (2, 2)),
]


@pytest.mark.parametrize("name, first, second, shape", SHAPES, ids=[s[0] for s in SHAPES])
def test_arguments_broadcast_to_the_shape_of_the_result(name, first, second, shape):
    r = waterprops.states("p,t", first, second)
    for key in waterprops.SUMMARY + ("phase", "region", "status", "reason"):
        assert r[key].shape == shape, key
    for key in SPLIT:
        assert r[key].shape == shape + (2,), key
    assert r["reason"].dtype == object and r["phase"].dtype == np.int8
    if r["status"].size:
        # Every element is the same state as the one element of two scalars.
        single = waterprops.states("p,t", np.ravel(first)[0], np.ravel(second)[0])
        assert np.array_equal(bits(r["H"].reshape(-1, 2)[0]), bits(single["H"]))


def test_arguments_that_do_not_broadcast_are_refused():
    with pytest.raises(ValueError):
        waterprops.states("p,t", [1, 2, 3], [100, 200])


def test_a_property_list_returns_those_properties_and_the_status():
    r = waterprops.states("p,h", [10, 20], 2500, properties=["H", "X", "rho", "H"])
    assert set(r) == {"H", "X", "rho", "phase", "region", "status", "reason"}
    full = waterprops.states("p,h", [10, 20], 2500)
    for key in ("H", "X", "rho"):
        assert np.array_equal(bits(r[key]), bits(full[key]))


def test_a_refused_state_keeps_its_place_with_its_reason():
    r = waterprops.states("p,t", [10, 2000, 10, float("nan")], [300, 300, 900, 300])
    assert r["status"].tolist() == [0, 1, 1, 1]
    assert r["reason"][0] == ""
    assert r["reason"][1].startswith("the pressure 2000 bar is above the 1000 bar limit of the p,t mode")
    assert r["reason"][2].startswith("the temperature 900 °C is above the 800 °C limit of the p,t mode")
    assert r["reason"][3] == "the pressure 'nan' is not a number"
    assert r["phase"].tolist()[1:] == [-1, -1, -1]
    assert not np.isnan(r["H"][0, 1]) and np.isnan(r["H"][1:]).all()


def test_every_thread_count_gives_the_same_bits():
    # Several blocks of states of every kind, refused ones among them, so
    # that the threads share the work unevenly.
    p = np.geomspace(0.005, 1100, 61)[:, None]
    h = np.linspace(-10, 4300, 97)[None, :]
    one = waterprops.states("p,h", p, h, threads=1)
    assert 0 < one["status"].sum() < one["status"].size
    for threads in (2, 3, 4, 7, 16, None):
        assert_same_bits(one, waterprops.states("p,h", p, h, threads=threads))


# call, exception, message
CALL_ERRORS = [
    ("an unknown mode", lambda: waterprops.states("pt", 1, 1), ValueError,
     "unknown mode 'pt' (ps, ts, p,t, p,h, p,u, p,s)"),
    ("a mode that is not a text", lambda: waterprops.state(3, 1, 1), TypeError, "the mode must be a text, not int"),
    ("an unknown unit system", lambda: waterprops.states("p,t", 1, 1, args="metric"), ValueError,
     "args: 'metric' is not a unit system (si, british or technical)"),
    ("an unknown result system", lambda: waterprops.state("p,t", 1, 1, results="SI"), ValueError,
     "results: 'SI' is not a unit system (si, british or technical)"),
    ("an extra argument of ps", lambda: waterprops.state("ps", 10, 20), ValueError,
     "ps takes one argument: extra argument '20'"),
    ("an extra argument array of ts", lambda: waterprops.states("ts", [10], [20.5]), ValueError,
     "ts takes one argument: extra argument '20.5'"),
    ("no thread", lambda: waterprops.states("p,t", 1, 1, threads=0), ValueError,
     "threads: 0 is not a thread count from 1 to 4096"),
    ("a thread count that is not whole", lambda: waterprops.states("p,t", 1, 1, threads=2.0), TypeError,
     "threads must be a whole number, not float"),
    ("an unknown property", lambda: waterprops.states("p,t", 1, 1, properties=["h"]), ValueError,
     "unknown property 'h' (X, P, T, H, rho, V, U, S, Cv, Cp, lambda, nu, mu, Pr, W, sigma, beta, R)"),
    ("a bool argument", lambda: waterprops.state("p,t", True, 300), TypeError,
     "the first argument must be numbers or texts, not bool"),
    ("complex arguments", lambda: waterprops.states("p,t", 10, [1j]), TypeError,
     "the second argument must be numbers or texts, not complex128"),
    ("a list among objects", lambda: waterprops.states("p,t", np.array([[1], None], dtype=object), 1), TypeError,
     "the first argument must be numbers or texts, not list"),
    ("None as the first argument", lambda: waterprops.state("p,t", None, 300), TypeError,
     "the first argument must be a number or a text, not None"),
    ("an array in state", lambda: waterprops.state("p,t", [10], 300), TypeError,
     "state takes one number or text per argument; states takes arrays"),
]


@pytest.mark.parametrize("name, call, kind, message", CALL_ERRORS, ids=[c[0] for c in CALL_ERRORS])
def test_wrong_calls_raise_with_what_was_wrong(name, call, kind, message):
    with pytest.raises(kind) as raised:
        call()
    assert str(raised.value) == message


def test_other_python_threads_run_while_states_computes():
    import threading
    p = np.full(100000, 10.0)
    phase = []  # "started", then "done": set by the worker around its call

    def work():
        phase.append("started")
        waterprops.states("p,h", p, 2500, threads=1)
        phase.append("done")

    worker = threading.Thread(target=work)
    steps_during_the_call = 0
    # The interpreter hands its lock over only when the holder lets it go
    # (this thread at every step, by sleeping for no time).
    interval = sys.getswitchinterval()
    sys.setswitchinterval(100)
    try:
        worker.start()
        while worker.is_alive():
            if len(phase) == 1:
                steps_during_the_call += 1
            time.sleep(0)
        worker.join()
    finally:
        sys.setswitchinterval(interval)
    # A call that held the interpreter's lock would leave this thread no step
    # between the worker's two marks.
    assert steps_during_the_call > 1000


def test_the_examples_of_help_hold():
    import doctest
    failed, attempted = doctest.testmod(waterprops)
    assert failed == 0 and attempted >= 3
