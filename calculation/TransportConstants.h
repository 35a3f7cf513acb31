#pragma once
// Coefficients of the viscosity and thermal-conductivity correlations and their
// reduced state (the correlations themselves: calculation/TransportTerms.h).
#include "equations/ReducingConstants.h"

namespace TransportConstants {

// Reference state of viscosity and conductivity: Tr = T/647.27, ρr = ρ/317.763.
constexpr double kReferenceTemperature = 647.27;   // K
constexpr double kReferenceDensity = 317.763;      // kg/m3
constexpr double kReferencePressure = 22115000.0;  // Pa, conductivity critical term

struct ReducedState {
    double tr;    // T/647.27
    double rhoR;  // ρ/317.763
};

inline ReducedState Reduce(double t, double v)
{
    const double rho = 1.0 / v;
    return {(t + kCelsiusOffset) / kReferenceTemperature, rho / kReferenceDensity};
}

// Viscosity: a0..a3 and bij (row i = power of 1/Tr − 1, column j = power of ρr − 1).
constexpr double kViscosityA[4] = {0.0181583, 0.0177624, 0.0105287, -0.0036744};
constexpr double kViscosityB[6][5] = {
    // j = 0      1           2           3          4
    {0.501938, 0.235622, -0.274637, 0.145831, -0.0270448},   // i = 0
    {0.162888, 0.789393, -0.743539, 0.263129, -0.0253093},   // i = 1
    {-0.130356, 0.673665, -0.959456, 0.347247, -0.0267758},  // i = 2
    {0.907919, 1.207552, -0.687343, 0.213486, -0.0822904},   // i = 3
    {-0.551119, 0.0670665, -0.497089, 0.100754, 0.0602253},  // i = 4
    {0.146543, -0.084337, 0.195286, -0.032932, -0.0202595},  // i = 5
};

// Conductivity: L0..L3 and cij (row i = power of 1/Tr − 1, column j = power of ρr − 1).
constexpr double kConductivityL[4] = {2.02223, 14.11166, 5.25597, -2.0187};
constexpr double kConductivityC[5][6] = {
    // j = 0        1             2           3             4             5
    {1.3293046, -0.40452437, 0.2440949, 0.018660751, -0.12961068, 0.044809953},  // i = 0
    {1.7018363, -2.2156845, 1.6511057, -0.76736002, 0.37283344, -0.1120316},     // i = 1
    {5.2246158, -10.124111, 4.9874687, -0.27297694, -0.43083393, 0.13333849},    // i = 2
    {8.7127675, -9.5000611, 4.3786606, -0.91783782, 0, 0},                       // i = 3
    {-1.8525999, 0.9340469, 0, 0, 0, 0},                                         // i = 4
};

}  // namespace TransportConstants
