/*
 * Holds the help texts that the module definition attaches to waterprops and its functions, each
 * as one raw string constant. Nothing here is computed or checked, so a change to the accepted
 * words, the keys or the returned arrays has to be repeated in these texts by hand. They contain
 * characters such as ° and ², which Python decodes as UTF-8.
 */
#pragma once
// The texts help(waterprops) shows.

inline constexpr const char* kModuleDoc = R"(Properties of ordinary water and steam from the IFC-67 equations.

Eighteen properties of a state up to 1000 bar and 800 °C, given in one of six
modes: 'ps' (saturation at a pressure), 'ts' (saturation at a temperature),
'p,t', 'p,h', 'p,u' and 'p,s' (pressure with temperature, enthalpy, internal
energy or entropy). The numbers are those of the calculator's window and of
propcalc: the same computing call, the same refusals.

    >>> import waterprops
    >>> waterprops.state('p,t', 10, 300)['H']          # (water, steam), kJ/kg
    (None, 3051.3413777806436)
    >>> r = waterprops.states('p,t', [[1], [10]], [100, 200, 300])
    >>> r['H'].shape, r['status'].shape                  # (..., 2): water, steam
    ((2, 3, 2), (2, 3))

Property keys (PROPERTIES): X P T H rho V U S Cv Cp lambda nu mu Pr W sigma
beta R. X, P, T and R (SUMMARY) hold for the whole state; every other property
has a water and a steam value (the two halves of the table's cell).

Unit systems of the arguments (args) and of the results (results): 'si' (bar,
°C, kJ/kg, kJ/(kg·°C)), 'british' (lbf/in², °F, Btu/lb, Btu/(lb·°F)) and
'technical' (kgf/cm², °C, kcal/kg, kcal/(kg·°C)); unit(key, results) gives the
unit of a result.
)";

// Describes OneState. The None values come from NumberOrNone, which replaces the NaN that
// ShownValue gives for a place without a number. A list is refused because state takes only
// arguments without dimensions.
inline constexpr const char* kStateDoc = R"(One state of water or steam.

mode is 'ps', 'ts', 'p,t', 'p,h', 'p,u' or 'p,s'; first and second are its
arguments in the args unit system, each a number or a text (a text is read
exactly as propcalc reads it: '1e5' and '1D5' are numbers, '10,5' is not).

Returns a dict: 'mode', 'phase' and 'region' in words (PHASES, REGIONS), X, P,
T and R as a float each, and every other property as a pair (water, steam) of
floats, all at full precision in the results unit system. None stands where
the table shows no number (the other phase's half, a blank, the word of the
saturation line or of supercritical fluid in X).

Raises ValueError with propcalc's message for a refused state (an argument
outside the mode's range, a text that is not a number, a missing or an extra
argument) and for an unknown mode or unit system; TypeError for an argument of
the wrong kind (None as the first argument, a bool, a list: use states).
)";

// Describes ManyStates. Unlike state, a refused state raises nothing here: its numbers become NaN,
// and its status, phase, region and reason are filled in, so one bad element does not stop the
// others. The thread count is also limited upwards, to 4096, by ThreadsOf.
inline constexpr const char* kStatesDoc =
    R"(Many states of water or steam at once.

first and second are NumPy arrays (or anything numpy.asarray takes: numbers,
texts, nested lists) broadcast against each other to one shape S. Every state
is computed as state() computes it, so each element equals a state() call.

Returns a dict of arrays:
  'X', 'P', 'T', 'R'   float64 of shape S;
  every other property float64 of shape S + (2,): [..., 0] water,
                       [..., 1] steam;
  'phase'              int8 of shape S: index into PHASES, -1 where refused;
  'region'             int8 of shape S: index into REGIONS, -1 where refused;
  'status'             int8 of shape S: 0 computed, 1 refused;
  'reason'             object array of shape S: propcalc's message of a
                       refused state, '' where computed.
NaN stands where the table shows no number, and in every property of a
refused state (whose status and reason say why).

threads: worker threads, each with a calculation of its own (default: every
core); the results are the same bit for bit for any count. The GIL is released
while they run. properties: a list of property keys to return (default all).
Raises ValueError for an unknown mode, unit system or property key, an extra
argument of 'ps' or 'ts' and a thread count below 1; TypeError for arguments
that are neither numbers nor texts.
)";

// Describes TableText, which takes a plain double and knows neither its property nor its unit.
inline constexpr const char* kTableTextDoc = R"(The full-precision text the table copies for a result value, as
propcalc --exact prints it: a blank or '-', 18 significant digits, and for a
magnitude below 1 a mantissa with the exponent 'e-N'.
)";

// Describes UnitOf. The key is checked by RowsOf and the unit system by UnitsOf, so an unknown
// word for either raises ValueError and anything but a text raises TypeError.
inline constexpr const char* kUnitDoc = R"(The unit of a property in a result unit system: unit('H') is 'kJ/kg',
unit('P', 'british') 'lbf/in²'; '' for X and Pr.
)";
