#pragma once
// A power with an integer exponent, with the bits of the library's general
// power function: IntegerPow(x, n) == std::pow(x, static_cast<double>(n)) for
// every x and n, only faster for the exponents the kernel families take.
double IntegerPow(double x, int n);

// IntegerPow(x, n) for the run of exponents first, first + 1, …, last (all of
// one sign, none zero) into out[0 … last − first]: the powers formed one from
// the other, cheaper than one by one.
void IntegerPowRun(double x, int first, int last, double* out);
