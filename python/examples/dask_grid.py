"""Water and steam properties over a pressure-temperature grid as a Dask array.

Every block of the grid is one waterprops.states() call on a Dask worker; the
blocks together give exactly the arrays of one states() call over the whole
grid. Run it on a local cluster of two worker processes:

    python3 dask_grid.py --points 1000

or on a running cluster (see README.md):

    python3 dask_grid.py --scheduler tcp://scheduler-host:8786 --points 30000
"""
import argparse

import dask.array as da
import numpy as np
import waterprops


def record_type(properties):
    """The fields of one state: a summary property as itself, every other as
    its water and steam values ('H_water', 'H_steam'), then phase and status."""
    fields = []
    for key in properties:
        if key in waterprops.SUMMARY:
            fields.append((key, np.float64))
        else:
            fields += [(key + "_water", np.float64), (key + "_steam", np.float64)]
    return np.dtype(fields + [("phase", np.int8), ("status", np.int8)])


def block_states(pressure, temperature, properties, args, results, threads):
    """One block: the states() of its pressures and temperatures as records."""
    r = waterprops.states("p,t", pressure, temperature, args=args, results=results, threads=threads,
                          properties=properties)
    out = np.empty(r["status"].shape, dtype=record_type(properties))
    for key in properties:
        if key in waterprops.SUMMARY:
            out[key] = r[key]
        else:
            out[key + "_water"] = r[key][..., 0]
            out[key + "_steam"] = r[key][..., 1]
    out["phase"] = r["phase"]
    out["status"] = r["status"]
    return out


def grid_states(pressures, temperatures, properties=("T", "H", "rho", "S"), args="si", results="si",
                block=(250, 1000), threads=1):
    """A lazy Dask array of records over the grid pressures × temperatures
    (1-d arrays, in the args unit system): element (i, j) is the state at
    pressures[i], temperatures[j]. A refused state has status 1 and NaN values;
    waterprops.state() of its arguments says why. threads: the worker threads
    of each block's states() call (one per Dask worker thread by default)."""
    properties = list(properties)
    p = da.from_array(np.asarray(pressures, dtype=np.float64)[:, None], chunks=(block[0], 1))
    t = da.from_array(np.asarray(temperatures, dtype=np.float64)[None, :], chunks=(1, block[1]))
    return da.map_blocks(block_states, p, t, properties=properties, args=args, results=results, threads=threads,
                         dtype=record_type(properties), chunks=(p.chunks[0], t.chunks[1]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--scheduler", help="address of a running Dask scheduler (default: a local cluster)")
    parser.add_argument("--points", type=int, default=1000, help="pressures and temperatures of the grid")
    o = parser.parse_args()

    from dask.distributed import Client, LocalCluster
    if o.scheduler:
        client = Client(o.scheduler)
    else:
        client = Client(LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None))
    pressures = np.geomspace(0.01, 1000, o.points)
    temperatures = np.linspace(0, 800, o.points)
    grid = grid_states(pressures, temperatures).compute()
    computed = grid["status"] == 0
    print(f"{grid.size} states, {computed.sum()} computed; largest steam enthalpy "
          f"{np.nanmax(grid['H_steam']):.6f} kJ/kg")
    client.close()


if __name__ == "__main__":
    main()
