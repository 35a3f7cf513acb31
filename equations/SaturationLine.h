#pragma once
// The saturation line ps(t), ts(p) and the boundary isochore of the dense-fluid
// equation at 1/430 m3/kg that parts liquid-like from vapour-like states above it.

double SaturationPressure(double t);     // t °C -> Pa
double SaturationTemperature(double p);  // p Pa -> °C, bisection on [0, 375]
double BoundaryPressure(double t);       // t °C -> Pa
double BoundaryTemperature(double p);    // p Pa -> °C, bisection on [370, 550]
