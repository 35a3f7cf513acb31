#pragma once
#include <cstddef>

// A power with an integer exponent, with the bits of the library's general
// power function: IntegerPow(x, n) == std::pow(x, static_cast<double>(n)) for
// every x and n, only faster for the exponents the kernel families take.
double IntegerPow(double x, int n);

// IntegerPow(x, n) for the run of exponents first, first + 1, …, last (all of
// one sign, none zero) into out[0 … last − first]: the powers formed one from
// the other, cheaper than one by one.
void IntegerPowRun(double x, int first, int last, double* out);

// IntegerPow(x, e) for a fixed set of positive exponents, each power formed
// from ones before it: by x from the power one below, as the product of two
// earlier ones, or (where neither is there) by binary powering.
struct PowerStep {
    enum Kind : unsigned char { kBinary, kTimesBase, kProduct };
    int exponent = 0;
    Kind kind = kBinary;
    unsigned char left = 0;  // the earlier steps taken
    unsigned char right = 0;
};

// The steps for exponents in ascending order, each from 1 to 256, at most 32.
template <std::size_t N>
struct PowerChain {
    static_assert(N >= 1 && N <= 32);
    PowerStep steps[N];

    constexpr explicit PowerChain(const int (&exponents)[N])
    {
        for (std::size_t k = 0; k < N; ++k) {
            PowerStep& step = steps[k];
            step.exponent = exponents[k];
            for (std::size_t i = 0; i < k && step.kind == PowerStep::kBinary; ++i) {
                if (steps[i].exponent + 1 == step.exponent) {
                    step.kind = PowerStep::kTimesBase;
                    step.left = static_cast<unsigned char>(i);
                }
            }
            for (std::size_t i = 0; i < k && step.kind == PowerStep::kBinary; ++i) {
                for (std::size_t j = i; j < k && step.kind == PowerStep::kBinary; ++j) {
                    if (steps[i].exponent + steps[j].exponent == step.exponent) {
                        step.kind = PowerStep::kProduct;
                        step.left = static_cast<unsigned char>(i);
                        step.right = static_cast<unsigned char>(j);
                    }
                }
            }
        }
    }
};

void IntegerPowSteps(double x, const PowerStep* steps, int count, double* out);

template <std::size_t N>
void IntegerPowChain(double x, const PowerChain<N>& chain, double* out)
{
    IntegerPowSteps(x, chain.steps, static_cast<int>(N), out);
}
