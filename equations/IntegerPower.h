#pragma once
// A power with an integer exponent, with the bits of the library's general
// power function: IntegerPow(x, n) == std::pow(x, static_cast<double>(n)) for
// every x and n, only faster for the exponents the kernel families take.
double IntegerPow(double x, int n);
