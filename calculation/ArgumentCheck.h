#pragma once
// The limits of the six input modes, checked in one place: the driver refuses
// a state by this check, and the command line words its refusals from what it
// reports, so that the two can never disagree about a range.
#include <string_view>

class StatePhysics;

// What is wrong with the arguments, if anything.
enum class ArgumentFault {
    None,          // acceptable: the state can be evaluated
    UnknownMode,   // no input mode chosen (or a code that is none)
    UnknownUnits,  // an argument or result unit system that does not exist
    Missing,       // the argument text is empty
    NotANumber,    // the whole argument text is not a number
    Below,         // the argument lies below the limit
    Above,         // the argument lies above the limit
};

// The limit an argument failed.
enum class ArgumentLimit {
    None,
    SaturationPressureAtZero,  // the saturation pressure at 0 °C, lowest pressure of every mode
    CriticalPressure,          // 221.15 bar, the end of the saturation line (ps)
    MaximumPressure,           // 1000 bar (p,t, p,h, p,u, p,s)
    ZeroCelsius,               // 0 °C (ts, p,t)
    CriticalTemperature,       // 374.1189 °C, the end of the saturation line (ts)
    MaximumTemperature,        // 800 °C (p,t)
    LiquidAtZeroCelsius,       // the enthalpy, internal energy or entropy of water at 0 °C
    VapourAt800,               // the same of steam at 800 °C
};

struct ArgumentCheck {
    ArgumentFault fault = ArgumentFault::None;
    int argument = 0;  // the argument at fault: 1 the first, 2 the second, 0 neither
    ArgumentLimit limit = ArgumentLimit::None;
    // The argument at fault and the limit it failed, in the internal argument
    // units: bar, °C, kJ/kg, kJ/(kg·K). For the caloric limits the value of
    // the limit at the given pressure.
    double value = 0.0;
    double limitValue = 0.0;

    // When acceptable, the state the driver evaluates: pressure in Pa (0 in
    // the ts mode), temperature in °C (0 in the ps, p,h, p,u and p,s modes)
    // and the mode's second argument (J/kg or J/(kg·K) in the p,h, p,u and
    // p,s modes, else in internal argument units).
    double pressure = 0.0;
    double temperature = 0.0;
    double second = 0.0;

    bool Accepted() const { return fault == ArgumentFault::None; }
};

// Reads the argument texts as the dialog does (units/ArgumentText.h), in the
// argument unit system, and checks them against the limits of the mode. An
// argument is taken only when its whole text is a number (IsWholeNumberText).
// The first failing check is reported, in the order: the first argument present
// and a number, (for the two-argument modes) the second argument present and a
// number, the first argument's range, the second argument's range. Allocates
// nothing.
ArgumentCheck CheckArguments(StatePhysics& physics, int modeCode, int argumentUnits, std::string_view first,
                             std::string_view second);

// The range an argument of a mode takes, in the internal argument units.
struct ArgumentRange {
    double low;
    double high;
};

// argument 1: the pressure (from the saturation pressure at 0 °C to the
// critical pressure in the ps mode, to 1000 bar in the others) or the ts
// temperature (0 to 374.1189 °C); argument 2: the p,t temperature (0 to
// 800 °C) or, at the pressure pPa, the caloric property of the p,h, p,u and
// p,s modes (water at 0 °C to steam at 800 °C). Not for the ps and ts modes'
// argument 2 (they have none): {0, 0}.
ArgumentRange RangeOfArgument(StatePhysics& physics, int modeCode, int argument, double pPa);
