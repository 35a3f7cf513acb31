#include "units/UnitTables.h"

#include <cmath>

void CopyArgumentFactors(double (&to)[kUnitSystemCount][kArgumentEntryCount])
{
    for (int s = 0; s < kUnitSystemCount; ++s)
        for (int e = 0; e < kArgumentEntryCount; ++e)
            to[s][e] = kArgumentFactors[s][e];
}

void CopyResultFactors(double (&to)[kUnitSystemCount][kRowCount])
{
    for (int s = 0; s < kUnitSystemCount; ++s)
        for (int r = 0; r < kRowCount; ++r)
            to[s][r] = kResultFactors[s][r];
}

bool IsSentinel(double x)
{
    constexpr double kTolerance = 1e-5;
    return std::fabs(x - SentinelBlank) < kTolerance || std::fabs(x - SentinelSaturation) < kTolerance ||
           std::fabs(x - SentinelSupercritical) < kTolerance;
}

double ArgumentToInternal(UnitSystem system, int entry, double typed)
{
    const double factor = kArgumentFactors[system][entry];
    if (system == UnitBritish && entry == ArgTemperature)
        return (typed - kFahrenheitOffset) / factor;
    return typed / factor;
}

double ResultFromInternal(UnitSystem system, int row, double internal)
{
    if (IsSentinel(internal))
        return internal;
    const double factor = kResultFactors[system][row];
    if (system == UnitBritish && row == RowTemperature)
        return internal * factor + kFahrenheitOffset;
    return internal * factor;
}
