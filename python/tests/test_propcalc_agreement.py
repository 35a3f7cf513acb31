# state() gives the numbers propcalc prints: its --exact --plain text of the
# same state, value by value in every mode and unit system, and its --table
# CSV, whose shortest texts read back as the very doubles.
import math

import numpy as np
import pytest
import waterprops

from conftest import plain_rows, run_propcalc, table_rows

# The table's symbols for the module's keys.
SYMBOLS = dict(zip(waterprops.PROPERTIES,
                   ["X", "P", "T", "H", "ρ", "V", "U", "S", "Cv", "Cp", "λ", "ν", "μ", "Pr", "W", "σ", "β",
                    "R"]))

# name, mode, argument texts, argument units: every mode in every unit system,
# every region, the critical point and the band below it.
STATES = [
    ("saturation at 10 bar", "ps", ("10",), "si"),
    ("saturation at 145 psi", "ps", ("145",), "british"),
    ("saturation at 10.2 at", "ps", ("10.2",), "technical"),
    ("the critical pressure", "ps", ("221.15",), "si"),
    ("just below the critical pressure", "ps", ("221.12",), "si"),
    ("saturation at 200 °C", "ts", ("200",), "si"),
    ("saturation at 400 °F", "ts", ("400",), "british"),
    ("saturation at 200 °C, technical", "ts", ("200",), "technical"),
    ("the critical temperature of the line", "ts", ("374.1181954974309",), "si"),
    ("steam at 10 bar, 300 °C", "p,t", ("10", "300"), "si"),
    ("water at 100 bar, 50 °C", "p,t", ("100", "50"), "si"),
    ("liquid-like supercritical fluid", "p,t", ("300", "300"), "si"),
    ("the corner of 1000 bar and 800 °C", "p,t", ("1000", "800"), "si"),
    ("just above the triple point", "p,t", ("0.0061075", "0.01"), "si"),
    ("supercritical, British", "p,t", ("4350", "572"), "british"),
    ("steam, technical, exponent letter D", "p,t", ("1.02D1", "300"), "technical"),
    ("wet steam by enthalpy", "p,h", ("50", "2500"), "si"),
    ("water by enthalpy", "p,h", ("50", "500"), "si"),
    ("wet steam by enthalpy, British", "p,h", ("725", "1000"), "british"),
    ("steam by enthalpy, British", "p,h", ("725", "1400"), "british"),
    ("wet steam by enthalpy, technical", "p,h", ("51", "600"), "technical"),
    ("wet steam by internal energy", "p,u", ("5", "1000"), "si"),
    ("wet steam by internal energy, British", "p,u", ("72.5", "500"), "british"),
    ("water by internal energy, technical", "p,u", ("5.1", "100"), "technical"),
    ("wet steam by entropy", "p,s", ("200", "4.4"), "si"),
    ("wet steam by entropy, British", "p,s", ("2900", "1.0"), "british"),
    ("steam by entropy, technical", "p,s", ("204", "1.6"), "technical"),
]

RESULT_UNITS = ["si", "british", "technical"]


def expected_text(value):
    """What propcalc writes for a value of state(): nothing for None."""
    return "" if value is None else waterprops.table_text(value)


@pytest.mark.parametrize("results", RESULT_UNITS)
@pytest.mark.parametrize("name, mode, texts, args", STATES, ids=[s[0] for s in STATES])
def test_state_gives_the_exact_texts_of_propcalc(name, mode, texts, args, results):
    out, status, err = run_propcalc(mode, *texts, "--args", args, "--results", results, "--exact", "--plain")
    assert status == 0, err
    rows = plain_rows(out)
    state = waterprops.state(mode, *texts, args=args, results=results)
    assert state["region"] in waterprops.REGIONS
    for key in waterprops.PROPERTIES:
        cells = rows[SYMBOLS[key]]
        if key in waterprops.SUMMARY:
            value = state[key]
            if value is None and cells[0] not in ("", "Линия насыщения", "Закритика"):
                pytest.fail(f"{key}: propcalc shows {cells[0]!r}, state() none")
            if value is not None:
                assert cells[0] == expected_text(value), key
                # The text itself reads back close to the double (18 digits).
                assert math.isclose(float(cells[0]), value, rel_tol=1e-15, abs_tol=0), key
        else:
            assert cells == tuple(expected_text(v) for v in state[key]), key


def test_state_is_the_table_row_of_propcalc_bit_for_bit():
    """The CSV's shortest texts are the doubles themselves: every value and every
    blank of every state above in every result system."""
    for results in RESULT_UNITS:
        for args in ("si", "british", "technical"):
            chosen = [s for s in STATES if s[3] == args]
            lines = "".join(f"{s[1]} {' '.join(s[2])}\n" for s in chosen)
            out, status, err = run_propcalc("--table", "--args", args, "--results", results, "--lang", "en",
                                            stdin=lines)
            assert status == 0, err
            rows = table_rows(out)
            assert len(rows) == len(chosen)
            for (name, mode, texts, _), row in zip(chosen, rows):
                state = waterprops.state(mode, *texts, args=args, results=results)
                assert row["phase"] == state["phase"], name
                assert row["region"] == state["region"], name
                fields = {h.split(" [")[0]: v for h, v in row.items()}
                for key in waterprops.PROPERTIES:
                    symbol = SYMBOLS[key]
                    if key in waterprops.SUMMARY:
                        pairs = [(fields[symbol], state[key])]
                    else:
                        pairs = list(zip((fields[symbol + " water"], fields[symbol + " steam"]), state[key]))
                    for text, value in pairs:
                        assert (text == "") == (value is None), (name, key)
                        if value is not None:
                            assert float(text) == value, (name, key)


# name, mode, first, second, args: refusals of state() word for word as
# propcalc's on standard error.
REFUSALS = [
    ("pressure above 1000 bar", "p,t", "2000", "300", "si"),
    ("temperature below 0 °C", "p,t", "10", "-1", "si"),
    ("above the end of the saturation line", "ts", "374.15", None, "si"),
    ("below the saturation pressure at 0 °C", "ps", "0.006", None, "si"),
    ("enthalpy above steam at 800 °C", "p,h", "10", "5000", "si"),
    ("entropy below water at 0 °C, British", "p,s", "100", "-1", "british"),
    ("a decimal comma", "p,t", "10,5", "300", "si"),
    ("not a number", "p,u", "10", "abc", "technical"),
    ("too large for a double", "p,t", "1e400", "300", "si"),
]


@pytest.mark.parametrize("name, mode, first, second, args", REFUSALS, ids=[r[0] for r in REFUSALS])
def test_a_refused_state_raises_propcalcs_message(name, mode, first, second, args):
    texts = [first] + ([second] if second is not None else [])
    out, status, err = run_propcalc(mode, *texts, "--args", args)
    assert status == 2 and out == ""
    with pytest.raises(ValueError) as refused:
        waterprops.state(mode, first, second, args=args)
    assert "propcalc: " + str(refused.value) + "\n" == err


def test_a_missing_second_argument_raises_propcalcs_usage_message():
    # propcalc calls it a usage error (status 1) and adds its usage text.
    out, status, err = run_propcalc("p,h", "10")
    assert status == 1 and out == ""
    with pytest.raises(ValueError) as refused:
        waterprops.state("p,h", "10")
    assert err.startswith("propcalc: " + str(refused.value) + "\n")


def test_a_python_integer_is_read_as_its_digits():
    digits = "1" + "0" * 400
    out, status, err = run_propcalc("p,t", digits, "300")
    assert status == 2
    for first in (10 ** 400, np.array([10 ** 400], dtype=object)):
        if isinstance(first, int):
            with pytest.raises(ValueError) as refused:
                waterprops.state("p,t", first, 300)
            assert "propcalc: " + str(refused.value) + "\n" == err
        else:
            assert "propcalc: " + waterprops.states("p,t", first, 300)["reason"][0] + "\n" == err
