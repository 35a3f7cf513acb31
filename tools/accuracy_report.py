#!/usr/bin/python3
"""Accuracy of the calculator's IFC-67 properties against IAPWS-95.

Runs build/tools/propcalc for a grid of states over the whole range of the
program (0.01 to 1000 bar, log-spaced, times 0 to 800 °C, with finer grids
near the critical point, at 336 to 364 °C and at 700 to 1000 bar, 500 to
700 °C) and for the saturation line (ps mode, 0.01 bar up to the critical
region, water and steam), computes the same states with IAPWS-95
(iapws.IAPWS95, with the IAPWS 2008 viscosity and the IAPWS 2011 thermal
conductivity that the library attaches to it) and compares v, h, s, cp, w,
μ and λ. Deviations are (IFC-67 − IAPWS-95) / IAPWS-95 in per cent; h and s
are also given as absolute differences, since both formulations put u = 0
and s = 0 at the saturated liquid of the triple point and the relative
differences of h and s mean little where the values are near 0.

It writes docs/accuracy.md (the method, a table of median and largest
absolute deviations per property and region, the weak zones) and
docs/accuracy.png (deviation of v and h over the p–t plane).

Needs Debian's python3-iapws and python3-matplotlib (numpy and scipy come
with them), run by the system interpreter /usr/bin/python3:

    apt-get install -y python3-iapws python3-matplotlib
    /usr/bin/python3 tools/accuracy_report.py

or let the script install them when they are missing (as root):

    /usr/bin/python3 tools/accuracy_report.py --install

Build propcalc first, e.g.

    cmake -S . -B build-acc -G Ninja -DCMAKE_BUILD_TYPE=Release \\
          -DWSP_WITH_GUI=OFF -DWSP_WITH_BENCH=OFF
    cmake --build build-acc --target propcalc
    /usr/bin/python3 tools/accuracy_report.py --propcalc build-acc/tools/propcalc

Options: --propcalc PATH (default build/tools/propcalc), --out-dir DIR
(default docs), --jobs N (default: the number of processors), --quick (a
coarse grid, for trying the script out), --csv FILE (every compared state
with its deviations), --install.

States that IAPWS-95 or propcalc refuse are skipped and counted; so are
grid states that the two formulations put on different sides of the
saturation line. Properties that propcalc leaves blank are not compared.
"""

import argparse
import importlib
import concurrent.futures
import datetime
import math
import os
import platform
import shlex
import shutil
import subprocess
import sys
import time

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SYSTEM_PYTHON = "/usr/bin/python3"
DEBIAN_PACKAGES = ["python3-iapws", "python3-matplotlib"]


# --------------------------------------------------------------------------
# Dependencies

def _have_modules():
    try:
        import iapws  # noqa: F401
        import matplotlib  # noqa: F401
        import numpy  # noqa: F401
        return True
    except ImportError:
        return False


def _system_python_has_modules():
    if not os.path.exists(SYSTEM_PYTHON):
        return False
    probe = subprocess.run([SYSTEM_PYTHON, "-c", "import iapws, matplotlib, numpy"],
                           capture_output=True)
    return probe.returncode == 0


def ensure_modules(install):
    """Makes iapws and matplotlib importable, re-running the script with the
    system interpreter (where Debian's packages live) when needed."""
    if _have_modules():
        return
    again = os.environ.get("ACCURACY_REPORT_REEXEC") == "1"
    if not _system_python_has_modules() and install:
        print("installing " + " ".join(DEBIAN_PACKAGES) + " with apt-get", flush=True)
        cmd = ["apt-get", "install", "-y"] + DEBIAN_PACKAGES
        if subprocess.run(cmd).returncode != 0:
            subprocess.run(["apt-get", "update"])
            subprocess.run(cmd, check=True)
        importlib.invalidate_caches()
    if (not again and os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON)
            and _system_python_has_modules()):
        os.environ["ACCURACY_REPORT_REEXEC"] = "1"
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, os.path.abspath(__file__)] + sys.argv[1:])
    if not _have_modules():
        sys.exit("accuracy_report: iapws and matplotlib are missing; run with --install "
                 "(as root) or: apt-get install -y " + " ".join(DEBIAN_PACKAGES))


# --------------------------------------------------------------------------
# propcalc

SUMMARY_ROWS = {"X", "P", "T", "R"}
# propcalc row symbol -> compared property
ROW_OF = {"V": "v", "H": "h", "S": "s", "Cp": "cp", "W": "w", "μ": "mu", "λ": "k"}


def number(text):
    text = text.strip()
    if not text:
        return None
    try:
        value = float(text)
    except ValueError:
        return None
    return value if math.isfinite(value) else None


def propcalc_command(propcalc):
    """The fixed part of the command line: --plain where propcalc offers it
    (its labelled form is then the default), SI arguments and results, full
    precision."""
    helped = subprocess.run([propcalc, "--help"], capture_output=True, text=True)
    cmd = [propcalc]
    tail = ["--args", "si", "--results", "si", "--exact"]
    if "--plain" in (helped.stdout + helped.stderr):
        tail.append("--plain")
    return cmd, tail


def parse_table(text):
    """Rows of propcalc's plain output: {symbol: (text,)} for X, P, T and R,
    {symbol: (water text, steam text)} for the others."""
    rows = {}
    for line in text.splitlines():
        if "\t" not in line:
            continue
        parts = line.split("\t")
        symbol = parts[0].strip()
        if symbol in SUMMARY_ROWS:
            rows[symbol] = (parts[1] if len(parts) > 1 else "",)
        else:
            water = parts[1] if len(parts) > 1 else ""
            steam = parts[2] if len(parts) > 2 else ""
            rows[symbol] = (water, steam)
    return rows


def run_propcalc(base, tail, mode, args):
    result = subprocess.run(base + [mode] + list(args) + tail, capture_output=True, text=True)
    if result.returncode != 0:
        return {"error": (result.stderr.strip() or "exit %d" % result.returncode)}
    rows = parse_table(result.stdout)
    if not rows:
        return {"error": "no table"}
    out = {"water": {}, "steam": {}, "T": None}
    if "T" in rows:
        out["T"] = number(rows["T"][0])
    for symbol, prop in ROW_OF.items():
        cells = rows.get(symbol, ("", ""))
        out["water"][prop] = number(cells[0])
        out["steam"][prop] = number(cells[1]) if len(cells) > 1 else None
    return out


# --------------------------------------------------------------------------
# IAPWS-95 (runs in worker processes)

PROPS = ["v", "h", "s", "cp", "w", "mu", "k"]


def _fluid_values(state):
    values = {}
    for prop in PROPS:
        value = getattr(state, prop, None)
        try:
            value = float(value)
        except (TypeError, ValueError):
            value = None
        values[prop] = value if value is not None and math.isfinite(value) else None
    return values


def iapws_state(job):
    """job: ("pt", p_bar, t_C) or ("sat", p_bar, None). Returns a dict with
    the values (and for the saturation line both phases) or an error."""
    import warnings
    from iapws import IAPWS95
    kind, p_bar, t_c = job
    p_mpa = p_bar / 10.0
    try:
        with warnings.catch_warnings():
            warnings.simplefilter("ignore")
            if kind == "sat":
                if p_mpa > IAPWS95.Pc:
                    return {"error": "above the IAPWS-95 critical pressure"}
                liquid = IAPWS95(P=p_mpa, x=0.0)
                vapour = IAPWS95(P=p_mpa, x=1.0)
                if not (liquid.status and vapour.status):
                    return {"error": "no saturation state"}
                return {"water": _fluid_values(liquid), "steam": _fluid_values(vapour),
                        "T": liquid.T - 273.15}
            T = t_c + 273.15
            state = IAPWS95(T=T, P=p_mpa)
            if not state.status:
                return {"error": "status 0: " + str(getattr(state, "msg", ""))}
            # The density solve is not checked by the library: check that it
            # gives the pressure back and that it lies on the side of the
            # critical density that the phase says.
            back = state._Helmholtz(state.rho, state.T)["P"] / 1000.0
            if abs(back - p_mpa) > 1e-7 * p_mpa + 1e-9:
                return {"error": "density solve did not converge"}
            liquid = None
            if T < IAPWS95.Tc and p_mpa < IAPWS95.Pc:
                liquid = state.x == 0
                if liquid != (state.rho > IAPWS95.rhoc):
                    return {"error": "density on the wrong side of the saturation line"}
            values = _fluid_values(state)
            return {"values": values, "liquid": liquid}
    except Exception as error:  # the library raises many kinds
        return {"error": "%s: %s" % (type(error).__name__, error)}


def iapws_batch(jobs):
    return [iapws_state(job) for job in jobs]


# --------------------------------------------------------------------------
# Grid and regions

def text_of(x):
    """Six significant digits, never an exponent (propcalc reads both, but
    IAPWS-95 then sees exactly the value propcalc reads)."""
    text = "%.6g" % x
    if "e" in text:
        text = ("%.10f" % x).rstrip("0").rstrip(".")
    return text


def build_grid(quick):
    import numpy as np
    per_decade = 4 if quick else 12
    t_step = 25 if quick else 5
    base_p = [text_of(p) for p in np.logspace(-2, 3, 5 * per_decade + 1)]
    base_t = [text_of(t) for t in np.arange(0, 800 + t_step / 2, t_step)]
    states = {(p, t) for p in base_p for t in base_t}
    if quick:
        fine = [(text_of(p), text_of(t)) for p in np.arange(201, 241.1, 5)
                for t in np.arange(369, 379.1, 2)]
    else:
        fine = [(text_of(p), text_of(t)) for p in np.arange(201, 241.1, 1)
                for t in np.arange(369, 379.01, 0.5)]
        fine += [(p, text_of(t)) for p in base_p for t in np.arange(336, 364.1, 1)]
        fine += [(text_of(p), text_of(t)) for p in np.arange(700, 1000.1, 25)
                 for t in np.arange(500, 700.1, 5)]
    states.update(fine)
    states = sorted(states, key=lambda s: (float(s[0]), float(s[1])))
    n_sat = 20 if quick else 80
    sat = {text_of(p) for p in np.logspace(-2, math.log10(221.15), n_sat)}
    sat.update(text_of(p) for p in np.arange(200, 221.01, 0.25 if not quick else 2))
    sat.add("221.15")
    sat = sorted(sat, key=float)
    return base_p, base_t, states, sat


IFC_PC, IFC_TC = 221.2, 374.15          # bar, °C (IFC-67)
NEAR_P, NEAR_T = 221.0, 374.0           # centre of the near-critical window
NEAR_DP, NEAR_DT = 20.0, 5.0
SAT_NEAR_P = NEAR_P - NEAR_DP           # saturation states above it are near-critical

REGIONS = [
    ("liquid", "liquid (below 374.15 °C, above the saturation pressure, up to 221.2 bar)"),
    ("vapour", "vapour (below the saturation pressure, up to 374.15 °C)"),
    ("supercritical", "supercritical (above 221.2 bar or above 374.15 °C), away from the critical point"),
    ("near-critical", "near-critical: within 5 K and 20 bar of 374 °C, 221 bar (p,t states, and the"
                      " saturation line from 201 bar up to the IAPWS-95 critical pressure, water and steam)"),
    ("340–360 °C", "340–360 °C, liquid (the blend of the liquid equations)"),
    ("550–600 °C", "550–600 °C, all pressures (the vapour spline)"),
    ("sat. water", "saturation line, water, 0.01–201 bar"),
    ("sat. steam", "saturation line, steam, 0.01–201 bar"),
]


def region_of(p, t, liquid_side):
    if abs(t - NEAR_T) <= NEAR_DT and abs(p - NEAR_P) <= NEAR_DP:
        return "near-critical"
    if 340.0 <= t <= 360.0 and liquid_side:
        return "340–360 °C"
    if 550.0 <= t <= 600.0:
        return "550–600 °C"
    if p > IFC_PC or t > IFC_TC:
        return "supercritical"
    return "liquid" if liquid_side else "vapour"


# --------------------------------------------------------------------------
# Comparison

# Property, heading in the table, kind, unit of absolute differences
METRICS = [
    ("v", "v", "rel"),
    ("h", "h", "rel"),
    ("h_abs", "h (absolute, kJ/kg)", "abs"),
    ("s", "s", "rel"),
    ("s_abs", "s (absolute, kJ/(kg·K))", "abs"),
    ("cp", "cp", "rel"),
    ("w", "w", "rel"),
    ("mu", "μ", "rel"),
    ("k", "λ", "rel"),
    ("ts_abs", "t_s (absolute, K)", "abs"),
]
H_REL_FLOOR = 50.0   # kJ/kg: relative h deviations only where |h| is at least this
S_REL_FLOOR = 0.2    # kJ/(kg·K): likewise for s


def deviations(calc, ref):
    """{metric: value}: relative in per cent, absolute in the property's unit."""
    out = {}
    for prop in PROPS:
        c, r = calc.get(prop), ref.get(prop)
        if c is None or r is None or r == 0:
            continue
        if prop == "h":
            out["h_abs"] = c - r
            if abs(r) < H_REL_FLOOR:
                continue
        if prop == "s":
            out["s_abs"] = c - r
            if abs(r) < S_REL_FLOOR:
                continue
        out[prop] = (c - r) / r * 100.0
    return out


def fmt(x, metric):
    if x is None:
        return "–"
    a = abs(x)
    if metric.endswith("_abs"):
        return "%.3g" % x if a >= 1e-4 or a == 0 else "%.1e" % x
    if a >= 100:
        return "%.0f" % x
    if a >= 0.001 or a == 0:
        return "%.3g" % x
    return "%.1e" % x


def where(rec):
    if rec["kind"] == "sat":
        return "saturated %s, %s bar (%.2f °C)" % (rec["side"], rec["p_text"], rec["t"])
    return "%s bar, %s °C" % (rec["p_text"], rec["t_text"])


def stats(records, metric, select=None):
    import numpy as np
    rows = [r for r in records if metric in r["dev"] and (select is None or select(r))]
    if not rows:
        return None
    values = np.array([abs(r["dev"][metric]) for r in rows])
    worst = rows[int(np.argmax(values))]
    signed = np.array([r["dev"][metric] for r in rows])
    companion = metric + "_abs"
    absolute = [r["dev"][companion] for r in rows if companion in r["dev"]]
    return {"n": len(rows), "median": float(np.median(values)), "max": float(values.max()),
            "signed_max": worst["dev"][metric], "at": worst,
            "signed_median": float(np.median(signed)),
            "signed_median_abs": float(np.median(absolute)) if absolute else None}


# --------------------------------------------------------------------------
# Figure

def draw_figure(path, base_p, base_t, records, sat_line, iapws_crit, ifc_crit):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    import numpy as np
    from matplotlib.colors import Normalize
    from matplotlib.patches import Patch

    pv = np.array([float(p) for p in base_p])
    tv = np.array([float(t) for t in base_t])
    index = {(r["p_text"], r["t_text"]): r for r in records if r["kind"] == "pt"}
    panels = [("v", "relative deviation of v, %", 0.2),
              ("h", "relative deviation of h, %", 0.2)]
    fig, axes = plt.subplots(1, 2, figsize=(13, 5.6), constrained_layout=True)
    cmap = plt.get_cmap("RdBu_r").copy()
    cmap.set_bad("#c8c8c8")
    for ax, (metric, title, clip) in zip(axes, panels):
        grid = np.full((len(pv), len(tv)), np.nan)
        for i, p in enumerate(base_p):
            for j, t in enumerate(base_t):
                rec = index.get((p, t))
                if rec is not None and metric in rec["dev"]:
                    grid[i, j] = rec["dev"][metric]
        mesh = ax.pcolormesh(tv, pv, np.ma.masked_invalid(grid), cmap=cmap,
                             norm=Normalize(-clip, clip), shading="nearest")
        ax.set_yscale("log")
        ax.plot(sat_line[0], sat_line[1], color="black", lw=1.2, label="saturation line (IAPWS-95)")
        ax.plot(*iapws_crit[::-1], "o", mfc="none", mec="black", ms=7, label="critical point, IAPWS-95")
        ax.plot(*ifc_crit[::-1], "x", color="black", ms=7, label="critical point, IFC-67")
        ax.set_xlim(tv[0] - 2.5, tv[-1] + 2.5)
        ax.set_ylim(pv[0] / 1.1, pv[-1] * 1.1)
        ax.set_xlabel("temperature, °C")
        ax.set_ylabel("pressure, bar")
        ax.set_title("IFC-67 against IAPWS-95: " + title)
        bar = fig.colorbar(mesh, ax=ax, extend="both", shrink=0.9)
        bar.set_label("%% (scale clipped at ±%g %%)" % clip)
        handles, _ = ax.get_legend_handles_labels()
        grey = "no comparison" + (" (|h| < %g kJ/kg)" % H_REL_FLOOR if metric == "h" else "")
        handles.append(Patch(facecolor="#c8c8c8", label=grey))
        ax.legend(handles=handles, loc="lower right", fontsize=8, framealpha=0.85)
    fig.savefig(path, dpi=110)
    plt.close(fig)


# --------------------------------------------------------------------------
# Report

def versions():
    import iapws
    import matplotlib
    import numpy
    import scipy
    debian = {}
    for pkg in DEBIAN_PACKAGES + ["python3-numpy", "python3-scipy"]:
        q = subprocess.run(["dpkg-query", "-W", "-f=${Version}", pkg], capture_output=True, text=True)
        debian[pkg] = q.stdout.strip() if q.returncode == 0 else None
    def deb(pkg):
        return " (Debian %s %s)" % (pkg, debian[pkg]) if debian.get(pkg) else ""
    return [
        "Python %s" % platform.python_version(),
        "iapws %s%s" % (iapws.__version__, deb("python3-iapws")),
        "NumPy %s%s" % (numpy.__version__, deb("python3-numpy")),
        "SciPy %s%s" % (scipy.__version__, deb("python3-scipy")),
        "Matplotlib %s%s" % (matplotlib.__version__, deb("python3-matplotlib")),
    ]


def source_revision():
    git = shutil.which("git")
    if not git:
        return None
    head = subprocess.run([git, "-C", REPO, "rev-parse", "--short", "HEAD"], capture_output=True, text=True)
    if head.returncode != 0:
        return None
    dirty = subprocess.run([git, "-C", REPO, "status", "--porcelain", "--untracked-files=no"],
                           capture_output=True, text=True).stdout.strip()
    return head.stdout.strip() + (" with uncommitted changes" if dirty else "")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--propcalc", metavar="PATH", default=os.path.join(REPO, "build", "tools", "propcalc"),
                        help="the propcalc to measure (default build/tools/propcalc)")
    parser.add_argument("--out-dir", metavar="DIR", default=os.path.join(REPO, "docs"),
                        help="where accuracy.md and accuracy.png go (default docs)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2,
                        help="parallel propcalc runs and IAPWS-95 processes (default: processors)")
    parser.add_argument("--quick", action="store_true", help="a coarse grid")
    parser.add_argument("--csv", metavar="FILE", help="also write every compared state and its deviations to this file")
    parser.add_argument("--install", action="store_true",
                        help="apt-get install python3-iapws python3-matplotlib when missing")
    args = parser.parse_args()
    ensure_modules(args.install)

    started = time.time()
    propcalc = os.path.abspath(args.propcalc)
    if not os.access(propcalc, os.X_OK):
        sys.exit("accuracy_report: no propcalc at %s (build it first)" % propcalc)
    os.makedirs(args.out_dir, exist_ok=True)
    base, tail = propcalc_command(propcalc)

    base_p, base_t, states, sat = build_grid(args.quick)
    jobs = [("pt", p, t) for p, t in states] + [("sat", p, None) for p in sat]
    print("%d p,t states and %d saturation pressures, %d jobs in parallel"
          % (len(states), len(sat), args.jobs), flush=True)

    # propcalc: one process per state, from a thread pool.
    t0 = time.time()
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        calc = list(pool.map(lambda j: run_propcalc(base, tail, "p,t" if j[0] == "pt" else "ps",
                                                    (j[1], j[2]) if j[0] == "pt" else (j[1],)), jobs))
    t_propcalc = time.time() - t0
    print("propcalc: %.1f s" % t_propcalc, flush=True)

    # IAPWS-95: pure Python, so worker processes.
    t0 = time.time()
    ref_jobs = [(kind, float(p), None if t is None else float(t)) for kind, p, t in jobs]
    chunk = 50
    batches = [ref_jobs[i:i + chunk] for i in range(0, len(ref_jobs), chunk)]
    with concurrent.futures.ProcessPoolExecutor(max_workers=args.jobs) as pool:
        ref = [r for batch in pool.map(iapws_batch, batches) for r in batch]
    t_iapws = time.time() - t0
    print("IAPWS-95: %.1f s" % t_iapws, flush=True)

    # Pair them up.
    records = []
    skipped = {"IAPWS-95 refused": [], "propcalc refused": [], "phases differ": [],
               "on the saturation line (both columns)": []}
    blanks = {prop: 0 for prop in PROPS}
    for (kind, p_text, t_text), c, r in zip(jobs, calc, ref):
        p = float(p_text)
        label = "%s bar" % p_text if kind == "sat" else "%s bar, %s °C" % (p_text, t_text)
        if "error" in r:
            skipped["IAPWS-95 refused"].append((label, r["error"]))
            continue
        if "error" in c:
            skipped["propcalc refused"].append((label, c["error"]))
            continue
        if kind == "sat":
            t_sat = r["T"]
            near = p > SAT_NEAR_P
            for side in ("water", "steam"):
                for prop in PROPS:
                    if c[side][prop] is None:
                        blanks[prop] += 1
                region = "near-critical" if near else "sat. " + side
                dev = deviations(c[side], r[side])
                if c["T"] is not None and side == "water":
                    dev["ts_abs"] = c["T"] - t_sat
                records.append({"kind": "sat", "side": side, "p": p, "t": t_sat, "p_text": p_text,
                                "t_text": "%.2f" % t_sat, "region": region, "dev": dev})
            continue
        t = float(t_text)
        has_water = any(v is not None for v in c["water"].values())
        has_steam = any(v is not None for v in c["steam"].values())
        if has_water and has_steam:
            skipped["on the saturation line (both columns)"].append((label, ""))
            continue
        side = "water" if has_water else "steam"
        if r["liquid"] is not None and p <= IFC_PC and t <= IFC_TC and r["liquid"] != has_water:
            skipped["phases differ"].append(
                (label, "IFC-67 %s, IAPWS-95 %s" % ("liquid" if has_water else "vapour",
                                                    "liquid" if r["liquid"] else "vapour")))
            continue
        for prop in PROPS:
            if c[side][prop] is None:
                blanks[prop] += 1
        liquid_side = has_water or (p > IFC_PC and t < IFC_TC)
        records.append({"kind": "pt", "p": p, "t": t, "p_text": p_text, "t_text": t_text,
                        "region": region_of(p, t, liquid_side), "dev": deviations(c[side], r["values"])})

    # Saturation line of IAPWS-95 for the figure, and the critical points.
    from iapws import IAPWS95
    sat_t = [rec["t"] for rec in records if rec["kind"] == "sat" and rec["side"] == "water"]
    sat_p = [rec["p"] for rec in records if rec["kind"] == "sat" and rec["side"] == "water"]
    sat_t.append(IAPWS95.Tc - 273.15)
    sat_p.append(IAPWS95.Pc * 10)
    iapws_crit = (IAPWS95.Pc * 10, IAPWS95.Tc - 273.15)
    png = os.path.join(args.out_dir, "accuracy.png")
    draw_figure(png, base_p, base_t, records, (sat_t, sat_p), iapws_crit, (IFC_PC, IFC_TC))

    # Statistics.
    region_names = [name for name, _ in REGIONS]
    counts = {name: sum(1 for r in records if r["region"] == name) for name in region_names}
    table = []
    for metric, heading, kind in METRICS:
        for name in region_names:
            st = stats(records, metric, lambda r, n=name: r["region"] == n)
            if st:
                table.append((heading, kind, metric, name, st))

    def zone(metric, select):
        return stats(records, metric, select)

    if args.csv:
        write_csv(args.csv, records)
    elapsed = time.time() - started
    write_markdown(os.path.join(args.out_dir, "accuracy.md"), args, propcalc, base + tail, base_p, base_t,
                   states, sat, table, counts, skipped, blanks, records, zone, elapsed,
                   t_propcalc, t_iapws)

    # Console summary.
    print("states compared: %d p,t, %d saturation (water and steam each)"
          % (sum(1 for r in records if r["kind"] == "pt"),
             sum(1 for r in records if r["kind"] == "sat") // 2))
    for what, items in skipped.items():
        print("skipped, %s: %d" % (what, len(items)))
    print("%-26s %-24s %6s %10s %10s  %s" % ("property", "region", "n", "median", "largest", "at"))
    for heading, kind, metric, name, st in table:
        print("%-26s %-24s %6d %10s %10s  %s" % (heading, name, st["n"], fmt(st["median"], metric),
                                               fmt(st["signed_max"], metric), where(st["at"])))
    print("wrote %s and %s in %.1f s" % (os.path.join(args.out_dir, "accuracy.md"), png, elapsed))


def write_csv(path, records):
    import csv
    metrics = [m for m, _, _ in METRICS]
    with open(path, "w", newline="", encoding="utf-8") as out:
        writer = csv.writer(out)
        writer.writerow(["kind", "region", "p_bar", "t_C"] + metrics)
        for r in records:
            writer.writerow([r["kind"], r["region"], r["p_text"], r["t_text"]]
                            + ["%.6g" % r["dev"][m] if m in r["dev"] else "" for m in metrics])


def write_markdown(path, args, propcalc, command, base_p, base_t, states, sat, table, counts,
                   skipped, blanks, records, zone, elapsed, t_propcalc, t_iapws):
    rel = os.path.relpath
    lines = []
    add = lines.append
    add("# Accuracy of the IFC-67 properties against IAPWS-95")
    add("")
    add("The calculator computes water and steam from the IFC-67 equations. This page")
    add("compares what `propcalc` prints (SI units, full precision) with the IAPWS-95")
    add("formulation for general and scientific use, which is the reference today, over")
    add("the program's whole range. The deviation of a property is")
    add("δ = (IFC-67 − IAPWS-95) / IAPWS-95 × 100 %. Both formulations put u = 0 and")
    add("s = 0 at the saturated liquid of the triple point, so h and s are compared")
    add("directly; they are also given as absolute differences (h in kJ/kg, s in")
    add("kJ/(kg·K)), and their relative deviations are left out where |h| < %g kJ/kg or"
        % H_REL_FLOOR)
    add("|s| < %g kJ/(kg·K) (liquid near 0 °C), where they mean little." % S_REL_FLOOR)
    add("Viscosity and thermal conductivity of IAPWS-95 are the IAPWS 2008 and 2011")
    add("formulations that the iapws library attaches to it (thermal conductivity with")
    add("its critical enhancement).")
    add("")
    add("## How it was made")
    add("")
    shown = ["tools/accuracy_report.py"] + [a for a in sys.argv[1:]]
    add("    " + " ".join(shlex.quote(a) for a in shown))
    add("")
    add("- Date: %s; run time %.0f s on %d processors (propcalc %.0f s, IAPWS-95 %.0f s)."
        % (datetime.date.today().isoformat(), elapsed, args.jobs, t_propcalc, t_iapws))
    rev = source_revision()
    inside = os.path.commonpath([propcalc, REPO]) == REPO
    built = datetime.datetime.fromtimestamp(os.path.getmtime(propcalc)).strftime("%Y-%m-%d %H:%M")
    add("- propcalc: `%s` (linked %s)%s, called per state as `%s MODE ARGS %s`."
        % (rel(propcalc, REPO) if inside else propcalc, built,
           "; the work tree was at %s" % rev if rev else "",
           os.path.basename(command[0]), " ".join(command[1:])))
    add("- Libraries: %s." % "; ".join(versions()))
    n_fine = len(states) - len(base_p) * len(base_t)
    add("- Grid: %d pressures log-spaced from %s to %s bar × %d temperatures from %s to %s °C,"
        % (len(base_p), base_p[0], base_p[-1], len(base_t), base_t[0], base_t[-1]))
    if args.quick:
        add("  plus a coarse grid near the critical point (%d more states; `--quick`)." % n_fine)
    else:
        add("  plus 201–241 bar × 369–379 °C every 1 bar and 0.5 K, the log pressures × 336–364 °C")
        add("  every 1 K, and 700–1000 bar every 25 bar × 500–700 °C every 5 K (%d more states);"
            % n_fine)
    add("  %d p,t states in all (mode p,t), and the saturation line (mode ps) at %d pressures"
        % (len(states), len(sat)))
    add("  from %s to %s bar, water against the saturated liquid and steam against the" % (sat[0], sat[-1]))
    add("  saturated vapour of IAPWS-95 at the same pressure.")
    add("- Regions (the first that applies):")
    for name, text in [REGIONS[3], REGIONS[4], REGIONS[5], REGIONS[2], REGIONS[0], REGIONS[1]]:
        add("  %s — %d states;" % (text, counts[name]))
    for name, text in REGIONS[6:]:
        add("  %s — %d states;" % (text, counts[name]))
    add("  liquid or vapour is the side on which propcalc puts the state.")
    add("- Skipped:")
    for what, items in skipped.items():
        example = ""
        if items:
            shown_items = ", ".join("%s%s" % (lab, " (%s)" % why if why else "") for lab, why in items[:4])
            example = ": " + shown_items + (", …" if len(items) > 4 else "")
        add("  %s: %d%s;" % (what, len(items), example))
    blank_text = ", ".join("%s %d" % (dict((m, h) for m, h, _ in METRICS)[p], n)
                           for p, n in blanks.items() if n)
    add("  values propcalc left blank (not compared): %s." % (blank_text or "none"))
    add("")
    add("## Deviations")
    add("")
    add("Median and largest absolute deviation of each property in each region; the")
    add("largest is given with its sign (IFC-67 above IAPWS-95 when positive) and state.")
    add("Relative deviations in per cent; the absolute rows in the property's unit.")
    add("")
    add("| property | region | states | median \\|δ\\| | largest δ | at |")
    add("| --- | --- | ---: | ---: | ---: | --- |")
    for heading, kind, metric, name, st in table:
        add("| %s | %s | %d | %s | %s | %s |" % (heading, name, st["n"], fmt(st["median"], metric),
                                               fmt(st["signed_max"], metric), where(st["at"])))
    add("")
    add("![Relative deviation of v and h over the p–t plane](accuracy.png)")
    add("")
    add("## Weak zones")
    add("")
    for line in weak_zones(records, zone):
        add("- " + line)
    add("")
    with open(path, "w", encoding="utf-8") as out:
        out.write("\n".join(lines))


def weak_zones(records, zone):
    """One line per weak zone, with the figures of this run; a zone without
    compared states gives no line."""
    def pt(select):
        return lambda r: r["kind"] == "pt" and select(r)

    def pct(st):
        return "%s %%" % fmt(st["signed_max"], "v")

    def at(st):
        return where(st["at"])

    zones = []

    def near(r):
        return r["region"] == "near-critical"

    def near_critical():
        v, cp = zone("v", near), zone("cp", near)
        if not (v and cp):
            return None
        return ("Near the critical point the two formulations place it differently: IFC-67 has its "
                "own critical constants (374.15 °C, 221.2 bar; the program's saturation line ends at "
                "374.1189 °C, 221.15 bar) against 373.946 °C, 220.64 bar of IAPWS-95, so v differs by "
                "up to %s (%s) and cp by up to %s (%s); above 220.64 bar IAPWS-95 has no saturation "
                "line, and those ps states are skipped." % (pct(v), at(v), pct(cp), at(cp)))
    zones.append(near_critical)

    def viscosity_peak():
        mu = zone("mu", pt(near))
        if not mu or mu["max"] < 5:
            return None
        return ("Viscosity just above the critical pressure: the program's near-critical viscosity "
                "terms (confined near Tr = 1, ρr = 1) rise into a sharp peak where the density falls "
                "steeply, %s against IAPWS 2008 at %s (the median |δ| of μ over the near-critical "
                "states is %s %%)." % (pct(mu), at(mu), fmt(mu["median"], "mu")))
    zones.append(viscosity_peak)

    def conductivity_dense_hot():
        k = zone("k", pt(lambda r: 800 <= r["p"] <= 1000 and 550 <= r["t"] <= 650))
        if not k:
            return None
        return ("Thermal conductivity at 800–1000 bar and 550–650 °C: the program's conductivity "
                "equation lies below IAPWS 2011 there, median |δ| %s %%, largest %s (%s); the "
                "critical enhancement of IAPWS 2011 alone is 2–3 %% of λ at these states."
                % (fmt(k["median"], "k"), pct(k), at(k)))
    zones.append(conductivity_dense_hot)

    def steam_near_saturation():
        sel = lambda r: r["region"] == "vapour" and r["kind"] == "pt" and r["p"] >= 150
        v, cp, k = zone("v", sel), zone("cp", sel), zone("k", sel)
        if not (v and cp and k):
            return None
        return ("Steam close to saturation at 150–221 bar (342–374 °C): v up to %s (%s), cp up to %s "
                "(%s), λ up to %s (%s)." % (pct(v), at(v), pct(cp), at(cp), pct(k), at(k)))
    zones.append(steam_near_saturation)

    def dense_supercritical():
        sel = pt(lambda r: r["region"] == "supercritical" and r["p"] >= 300 and 374.15 < r["t"] <= 500)
        v, h = zone("v", sel), zone("h", sel)
        if not (v and h):
            return None
        return ("Above the critical pressure at 300–1000 bar and 375–500 °C, where the density falls "
                "steeply with temperature: v up to %s (%s), h up to %s (%s); the deviation of v "
                "swings back and forth by 0.05–0.2 %% within some 30 K (see the figure)."
                % (pct(v), at(v), pct(h), at(h)))
    zones.append(dense_supercritical)

    def hot_dense_enthalpy():
        sel = pt(lambda r: r["p"] >= 700 and 600 <= r["t"] <= 800)
        h = zone("h", sel)
        if not h:
            return None
        return ("Enthalpy at 700–1000 bar and 600–800 °C: IFC-67 lies below IAPWS-95, by up to %s "
                "(%s, %s kJ/kg)." % (pct(h), at(h), fmt(h["at"]["dev"].get("h_abs"), "h_abs")))
    zones.append(hot_dense_enthalpy)

    def liquid_sound():
        sel = pt(lambda r: r["region"] == "liquid" and 50 <= r["t"] < 300)
        w = zone("w", sel)
        if not w:
            return None
        return ("Speed of sound of the liquid at 50–300 °C: IFC-67 was fitted to volumes and "
                "enthalpies, and w comes from its second derivatives; it lies below IAPWS-95 by a "
                "median %s %%, at most %s (%s); the saturated water shows the same."
                % (fmt(w["median"], "w"), pct(w), at(w)))
    zones.append(liquid_sound)

    def saturated_steam():
        sel = lambda r: r["region"] == "sat. steam"
        cp, k = zone("cp", sel), zone("k", sel)
        if not (cp and k):
            return None
        return ("Saturated steam: cp median |δ| %s %% (largest %s, %s), λ median |δ| %s %%."
                % (fmt(cp["median"], "cp"), pct(cp), at(cp), fmt(k["median"], "k")))
    zones.append(saturated_steam)

    def cold_vapour_viscosity():
        mu = zone("mu", pt(lambda r: r["region"] == "vapour" and r["t"] < 50))
        if not mu:
            return None
        return ("Viscosity of the vapour below 50 °C (low pressures): the dilute-gas part of the "
                "program's viscosity lies above IAPWS 2008, median %s %%, largest %s (%s)."
                % (fmt(mu["median"], "mu"), pct(mu), at(mu)))
    zones.append(cold_vapour_viscosity)

    def low_pressure_enthalpy():
        h = zone("h", pt(lambda r: r["region"] == "vapour" and r["p"] <= 1))
        if not h:
            return None
        return ("Steam at low pressure (up to 1 bar): h is below IAPWS-95 almost uniformly, "
                "median δ %s %% (%s kJ/kg): there the difference lies in the ideal-gas parts of the "
                "two formulations; it shows as the pale blue of the figure." % (fmt(h["signed_median"], "h"),
                                         fmt(h["signed_median_abs"], "h_abs")))
    zones.append(low_pressure_enthalpy)

    def temperature_scale():
        ts = zone("ts_abs", lambda r: r["region"] == "sat. water" and r["p"] <= 10)
        if not ts:
            return None
        return ("Temperatures are compared as numbers: IFC-67 was written on the IPTS-68 scale, "
                "IAPWS-95 on ITS-90, and t90 − t68 is a few hundredths of a kelvin below 400 °C. Up "
                "to 10 bar the saturation temperature of IFC-67 is %s K above that of IAPWS-95 "
                "(median), mostly this change of scale; at a given temperature the saturation "
                "pressures then differ by up to about 0.1 %%, and grid states that close to the "
                "saturation line fall on different sides of it (skipped, counted above)." % fmt(ts["signed_median"], "ts_abs"))
    zones.append(temperature_scale)

    def cold_liquid_enthalpy():
        h = zone("h_abs", pt(lambda r: r["t"] <= 10 and r["region"] == "liquid"))
        if not h:
            return None
        return ("Liquid near 0 °C: h (and s) are close to 0, so their relative deviations are left "
                "out; the absolute difference of h is at most %s kJ/kg (%s)." % (fmt(h["max"], "h_abs"), at(h)))
    zones.append(cold_liquid_enthalpy)

    def cold_compressed_liquid():
        sel = pt(lambda r: r["p"] > 221.2 and r["t"] < 50)
        h, s = zone("h", sel), zone("s", sel)
        if not (h and s):
            return None
        return ("Cold water above 221.2 bar (below 50 °C, counted as supercritical by pressure): h up "
                "to %s (%s, %s kJ/kg, h being small there), s up to %s (%s)."
                % (pct(h), at(h), fmt(h["at"]["dev"].get("h_abs"), "h_abs"), pct(s), at(s)))
    zones.append(cold_compressed_liquid)

    return [line for line in (z() for z in zones) if line]


if __name__ == "__main__":
    main()
