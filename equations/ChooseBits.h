#pragma once
// a when c, else b, chosen without a branch: the comparisons of a bisection go
// either way at random, which a predicted branch pays for dearly.
#include <bit>
#include <cstdint>

inline double Choose(bool c, double a, double b)
{
    const std::uint64_t mask = 0 - static_cast<std::uint64_t>(c);
    return std::bit_cast<double>((std::bit_cast<std::uint64_t>(a) & mask) | (std::bit_cast<std::uint64_t>(b) & ~mask));
}
