# The example's Dask grid on a distributed cluster of two worker processes:
# a p,t grid of 10^6 states in blocks gives exactly one states() call.
import os
import sys

import numpy as np
import pytest
import waterprops

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "examples"))
distributed = pytest.importorskip("distributed")
import dask_grid  # noqa: E402


def bits(a):
    return np.ascontiguousarray(a, dtype=np.float64).view(np.uint64)


def test_a_grid_on_two_worker_processes_equals_one_states_call():
    # Below the triple point's pressure and above 1000 bar and 800 °C the
    # grid holds refused states too.
    pressures = np.geomspace(0.004, 1200, 1000)
    temperatures = np.linspace(-5, 820, 1000)
    properties = ["X", "T", "H", "rho", "S", "W"]
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None,
                                  scheduler_port=0, silence_logs=40) as cluster, \
            distributed.Client(cluster) as client:
        assert len(client.scheduler_info()["workers"]) == 2
        grid = dask_grid.grid_states(pressures, temperatures, properties=properties, block=(250, 500))
        assert grid.numblocks == (4, 2)
        records = grid.compute()
    one = waterprops.states("p,t", pressures[:, None], temperatures[None, :], properties=properties)
    assert records.shape == (1000, 1000)
    assert 0 < one["status"].sum() < one["status"].size
    assert np.array_equal(records["status"], one["status"])
    assert np.array_equal(records["phase"], one["phase"])
    for key in properties:
        if key in waterprops.SUMMARY:
            assert np.array_equal(bits(records[key]), bits(one[key])), key
        else:
            assert np.array_equal(bits(records[key + "_water"]), bits(one[key][..., 0])), key
            assert np.array_equal(bits(records[key + "_steam"]), bits(one[key][..., 1])), key
