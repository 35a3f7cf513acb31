# What the module's tests share: the propcalc program the ctest run names,
# and its outputs read back.
import csv
import io
import os
import subprocess

import pytest


def propcalc_path():
    path = os.environ.get("WSP_PROPCALC")
    if not path:
        pytest.skip("WSP_PROPCALC names no propcalc program")
    return path


def program_environment():
    """The environment of a program of the build: without the sanitizer's
    runtime that the interpreter may have been started with (an instrumented
    program carries its own)."""
    env = {k: v for k, v in os.environ.items() if k != "LD_PRELOAD"}
    env["LC_ALL"] = "C.UTF-8"
    return env


def run_propcalc(*args, stdin=None):
    """propcalc's standard output, status and standard error."""
    done = subprocess.run([propcalc_path(), *args], input=stdin, capture_output=True, text=True,
                          env=program_environment())
    return done.stdout, done.returncode, done.stderr


def plain_rows(text):
    """The rows of --plain: symbol → (text,) for X, P, T, R, or (water, steam)."""
    rows = {}
    for line in text.splitlines():
        symbol, *cells = line.split("\t")
        rows[symbol] = tuple(cells)
    return rows


def table_rows(text):
    """The rows of --table as dicts by the English header."""
    return list(csv.DictReader(io.StringIO(text)))
