#include "calculation/ArgumentCheck.h"

#include "calculation/InputModes.h"
#include "calculation/StatePhysics.h"
#include "equations/FormulationLimits.h"
#include "units/ArgumentText.h"
#include "units/UnitTables.h"

namespace {

constexpr double kPascalPerBar = 100000.0;

// The caloric property that a p,h, p,u or p,s mode gives; on the liquid side
// at 0 °C and the vapour side at 800 °C it sets the limits of the mode.
Caloric CaloricOfMode(const InputModeFacts& mode) { return CaloricOfArgument(mode.argumentKind()); }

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

ArgumentCheck CheckSaturationMode(const InputModeFacts& mode, double x, double y, double p0)
{
    if (mode.code == ModePs) {
        const double p = x * kPascalPerBar;
        if (!(p >= p0))
            return Fault(ArgumentFault::Below, 1, mode.firstLow, x, p0 / kPascalPerBar);
        if (!Within(p, p0, kCriticalPressureLimit))
            return Fault(ArgumentFault::Above, 1, mode.firstHigh, x, kCriticalPressureLimit / kPascalPerBar);
        return Accepted(p, 0.0, y);
    }
    if (!(x >= kMinimumTemperature))
        return Fault(ArgumentFault::Below, 1, mode.firstLow, x, kMinimumTemperature);
    if (!Within(x, kMinimumTemperature, kCriticalTemperatureLimit))
        return Fault(ArgumentFault::Above, 1, mode.firstHigh, x, kCriticalTemperatureLimit);
    return Accepted(0.0, x, y);
}

// The caloric value in kJ/kg or kJ/(kg·K) of one side at (p, t), with the
// side's own volume: the number the comparisons of the check compare with.
double CaloricKilo(StatePhysics& physics, PlaneSide side, Caloric what, double p, double t)
{
    return physics.CaloricValue(side, what, p, t, physics.Volume(side, p, t)) * 0.001;
}

ArgumentCheck CheckCaloricMode(StatePhysics& physics, const InputModeFacts& mode, double p, double y)
{
    const double z = y * 1000.0;  // J/kg or J/(kg·K)
    const Caloric what = CaloricOfMode(mode);
    // z at least the property on the liquid side at 0 °C and at most that on
    // the vapour side at 800 °C.
    const Ordering lowest = physics.CompareCaloric(PlaneSide::Liquid, what, p, kMinimumTemperature, z);
    const Ordering highest = physics.CompareCaloric(PlaneSide::Vapour, what, p, kMaximumTemperature, z);
    if (!(lowest == Ordering::Less || lowest == Ordering::Equal))
        return Fault(ArgumentFault::Below, 2, mode.secondLow, y,
                     CaloricKilo(physics, PlaneSide::Liquid, what, p, kMinimumTemperature));
    if (!(highest == Ordering::Greater || highest == Ordering::Equal))
        return Fault(ArgumentFault::Above, 2, mode.secondHigh, y,
                     CaloricKilo(physics, PlaneSide::Vapour, what, p, kMaximumTemperature));
    return Accepted(p, 0.0, z);
}

}  // namespace

ArgumentCheck CheckArguments(StatePhysics& physics, int modeCode, int argumentUnits, std::string_view first,
                             std::string_view second)
{
    // No factor may be looked up with a mode of −1 or a system that is none.
    const InputModeFacts* known = FindInputMode(modeCode);
    if (!known)
        return Fault(ArgumentFault::UnknownMode, 0);
    const InputModeFacts& mode = *known;
    if (argumentUnits < UnitSI || argumentUnits > UnitTechnical)
        return Fault(ArgumentFault::UnknownUnits, 0);
    const auto units = static_cast<UnitSystem>(argumentUnits);

    const double p0 = physics.SaturationPressure(kMinimumTemperature);
    // Texts read as numbers whatever the user's locale; into bar, °C, kJ/kg, kJ/(kg·K).
    const double y = ArgumentToInternal(units, mode.secondQuantity, ReadArgumentNumber(second));
    if (first.empty())
        return Fault(ArgumentFault::Missing, 1);
    if (!IsWholeNumberText(first))
        return Fault(ArgumentFault::NotANumber, 1);
    const double x = ArgumentToInternal(units, mode.firstQuantity, ReadArgumentNumber(first));

    if (mode.argumentCount == 1)
        return CheckSaturationMode(mode, x, y, p0);

    if (second.empty())
        return Fault(ArgumentFault::Missing, 2);
    if (!IsWholeNumberText(second))
        return Fault(ArgumentFault::NotANumber, 2);
    const double p = x * kPascalPerBar;
    // A thousandth of a pascal below the saturation pressure at 0 °C still passes.
    if (!(p + 0.001 >= p0))
        return Fault(ArgumentFault::Below, 1, mode.firstLow, x, p0 / kPascalPerBar);
    if (!(p <= kMaximumPressure))
        return Fault(ArgumentFault::Above, 1, mode.firstHigh, x, kMaximumPressure / kPascalPerBar);

    if (mode.secondQuantity == ArgTemperature) {
        if (!(y >= kMinimumTemperature))
            return Fault(ArgumentFault::Below, 2, mode.secondLow, y, kMinimumTemperature);
        if (!Within(y, kMinimumTemperature, kMaximumTemperature))
            return Fault(ArgumentFault::Above, 2, mode.secondHigh, y, kMaximumTemperature);
        return Accepted(p, y, y);
    }
    return CheckCaloricMode(physics, mode, p, y);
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
    if (const InputModeFacts* mode = FindInputMode(modeCode);
        mode && mode->secondLow == ArgumentLimit::LiquidAtZeroCelsius) {
        const Caloric what = CaloricOfMode(*mode);
        return {CaloricKilo(physics, PlaneSide::Liquid, what, pPa, kMinimumTemperature),
                CaloricKilo(physics, PlaneSide::Vapour, what, pPa, kMaximumTemperature)};
    }
    return {0.0, 0.0};
}
