#include "calculation/ArgumentCheck.h"

#include "calculation/StatePhysics.h"
#include "equations/FormulationLimits.h"
#include "units/ArgumentText.h"
#include "units/UnitTables.h"

namespace {

constexpr double kPascalPerBar = 100000.0;

// Argument factor entries: 1 pressure, 2 temperature, 3 enthalpy, 4 internal
// energy, 5 entropy.
int SecondArgumentEntry(int modeCode)
{
    switch (modeCode) {
    case ModePs: return ArgPressure;
    case ModeTs:
    case ModePT: return ArgTemperature;
    case ModePH: return ArgEnthalpy;
    case ModePU: return ArgInternalEnergy;
    default: return ArgEntropy;
    }
}

bool IsKnownMode(int modeCode)
{
    return modeCode == ModePs || modeCode == ModeTs || (modeCode >= ModePT && modeCode <= ModePS);
}

// The caloric property that the mode gives; on the liquid side at 0 °C and the
// vapour side at 800 °C it sets the limits of the p,h, p,u and p,s modes.
Caloric CaloricOfMode(int modeCode)
{
    switch (modeCode) {
    case ModePU: return Caloric::InternalEnergy;
    case ModePS: return Caloric::Entropy;
    default: return Caloric::Enthalpy;
    }
}

ArgumentCheck Fault(ArgumentFault fault, int argument, ArgumentLimit limit = ArgumentLimit::None, double value = 0.0,
                    double limitValue = 0.0)
{
    ArgumentCheck check;
    check.fault = fault;
    check.argument = argument;
    check.limit = limit;
    check.value = value;
    check.limitValue = limitValue;
    return check;
}

ArgumentCheck Accepted(double pressure, double temperature, double second)
{
    ArgumentCheck check;
    check.pressure = pressure;
    check.temperature = temperature;
    check.second = second;
    return check;
}

// A value within [low, high], written as the acceptable range so that no
// value that fails to compare (not a number) can pass.
bool Within(double value, double low, double high) { return value >= low && value <= high; }

ArgumentCheck CheckSaturationMode(int modeCode, double x, double y, double p0)
{
    if (modeCode == ModePs) {
        const double p = x * kPascalPerBar;
        if (!(p >= p0))
            return Fault(ArgumentFault::Below, 1, ArgumentLimit::SaturationPressureAtZero, x, p0 / kPascalPerBar);
        if (!Within(p, p0, kCriticalPressureLimit))
            return Fault(ArgumentFault::Above, 1, ArgumentLimit::CriticalPressure, x,
                         kCriticalPressureLimit / kPascalPerBar);
        return Accepted(p, 0.0, y);
    }
    if (!(x >= kMinimumTemperature))
        return Fault(ArgumentFault::Below, 1, ArgumentLimit::ZeroCelsius, x, kMinimumTemperature);
    if (!Within(x, kMinimumTemperature, kCriticalTemperatureLimit))
        return Fault(ArgumentFault::Above, 1, ArgumentLimit::CriticalTemperature, x, kCriticalTemperatureLimit);
    return Accepted(0.0, x, y);
}

// The caloric value in kJ/kg or kJ/(kg·K) of one side at (p, t), with the
// side's own volume: the number the comparisons of the check compare with.
double CaloricKilo(StatePhysics& physics, PlaneSide side, Caloric what, double p, double t)
{
    return physics.CaloricValue(side, what, p, t, physics.Volume(side, p, t)) * 0.001;
}

ArgumentCheck CheckCaloricMode(StatePhysics& physics, int modeCode, double p, double y)
{
    const double z = y * 1000.0;  // J/kg or J/(kg·K)
    const Caloric what = CaloricOfMode(modeCode);
    // z at least the property on the liquid side at 0 °C and at most that on
    // the vapour side at 800 °C.
    const Ordering lowest = physics.CompareCaloric(PlaneSide::Liquid, what, p, kMinimumTemperature, z);
    const Ordering highest = physics.CompareCaloric(PlaneSide::Vapour, what, p, kMaximumTemperature, z);
    if (!(lowest == Ordering::Less || lowest == Ordering::Equal))
        return Fault(ArgumentFault::Below, 2, ArgumentLimit::LiquidAtZeroCelsius, y,
                     CaloricKilo(physics, PlaneSide::Liquid, what, p, kMinimumTemperature));
    if (!(highest == Ordering::Greater || highest == Ordering::Equal))
        return Fault(ArgumentFault::Above, 2, ArgumentLimit::VapourAt800, y,
                     CaloricKilo(physics, PlaneSide::Vapour, what, p, kMaximumTemperature));
    return Accepted(p, 0.0, z);
}

}  // namespace

ArgumentCheck CheckArguments(StatePhysics& physics, int modeCode, int argumentUnits, std::string_view first,
                             std::string_view second)
{
    // No factor may be looked up with a mode of −1 or a system that is none.
    if (!IsKnownMode(modeCode))
        return Fault(ArgumentFault::UnknownMode, 0);
    if (argumentUnits < UnitSI || argumentUnits > UnitTechnical)
        return Fault(ArgumentFault::UnknownUnits, 0);
    const auto units = static_cast<UnitSystem>(argumentUnits);

    const double p0 = physics.SaturationPressure(kMinimumTemperature);
    // Texts read as numbers whatever the user's locale; into bar, °C, kJ/kg, kJ/(kg·K).
    const double y = ArgumentToInternal(units, SecondArgumentEntry(modeCode), ReadArgumentNumber(second));
    if (first.empty())
        return Fault(ArgumentFault::Missing, 1);
    if (!IsWholeNumberText(first))
        return Fault(ArgumentFault::NotANumber, 1);
    const double x =
        ArgumentToInternal(units, modeCode == ModeTs ? ArgTemperature : ArgPressure, ReadArgumentNumber(first));

    if (modeCode == ModePs || modeCode == ModeTs)
        return CheckSaturationMode(modeCode, x, y, p0);

    if (second.empty())
        return Fault(ArgumentFault::Missing, 2);
    if (!IsWholeNumberText(second))
        return Fault(ArgumentFault::NotANumber, 2);
    const double p = x * kPascalPerBar;
    // A thousandth of a pascal below the saturation pressure at 0 °C still passes.
    if (!(p + 0.001 >= p0))
        return Fault(ArgumentFault::Below, 1, ArgumentLimit::SaturationPressureAtZero, x, p0 / kPascalPerBar);
    if (!(p <= kMaximumPressure))
        return Fault(ArgumentFault::Above, 1, ArgumentLimit::MaximumPressure, x, kMaximumPressure / kPascalPerBar);

    if (modeCode == ModePT) {
        if (!(y >= kMinimumTemperature))
            return Fault(ArgumentFault::Below, 2, ArgumentLimit::ZeroCelsius, y, kMinimumTemperature);
        if (!Within(y, kMinimumTemperature, kMaximumTemperature))
            return Fault(ArgumentFault::Above, 2, ArgumentLimit::MaximumTemperature, y, kMaximumTemperature);
        return Accepted(p, y, y);
    }
    return CheckCaloricMode(physics, modeCode, p, y);
}

ArgumentRange RangeOfArgument(StatePhysics& physics, int modeCode, int argument, double pPa)
{
    if (argument == 1 && modeCode == ModeTs)
        return {kMinimumTemperature, kCriticalTemperatureLimit};
    if (argument == 1) {
        const double highest = modeCode == ModePs ? kCriticalPressureLimit : kMaximumPressure;
        return {physics.SaturationPressure(kMinimumTemperature) / kPascalPerBar, highest / kPascalPerBar};
    }
    if (modeCode == ModePT)
        return {kMinimumTemperature, kMaximumTemperature};
    if (modeCode == ModePH || modeCode == ModePU || modeCode == ModePS) {
        const Caloric what = CaloricOfMode(modeCode);
        return {CaloricKilo(physics, PlaneSide::Liquid, what, pPa, kMinimumTemperature),
                CaloricKilo(physics, PlaneSide::Vapour, what, pPa, kMaximumTemperature)};
    }
    return {0.0, 0.0};
}
