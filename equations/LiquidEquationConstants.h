#pragma once
// Constants of the liquid-water equation (IFC-67 sub-region 1), shared by the
// kernels and by the evaluation of all six kernels in one pass.
#include <array>
#include <cmath>

namespace LiquidWaterEquation {

// IFC-67 sub-region-1 constants A0…A22 and the last term's k1, k2, in the two
// columns of their table.
// clang-format off
constexpr double A0 = 6824.687741,   A12 = -0.02616571843;
constexpr double A1 = -542.2063673,  A13 = 0.00152241179;
constexpr double A2 = -20966.66205,  A14 = 0.02284279054;
constexpr double A3 = 39412.86787,   A15 = 242.1647003;
constexpr double A4 = -67332.77739,  A16 = 1.269716088e-10;
constexpr double A5 = 99023.81028,   A17 = 2.074838328e-07;
constexpr double A6 = -109391.1774,  A18 = 2.17402035e-08;
constexpr double A7 = 85908.41667,   A19 = 1.105710498e-09;
constexpr double A8 = -45111.68742,  A20 = 12.93441934;
constexpr double A9 = 14181.38926,   A21 = 1.308119072e-05;
constexpr double A10 = -2017.271113, A22 = 6.047626338e-14;
constexpr double A11 = 7.982692717,  k1 = 0.00275137215;
constexpr double                     k2 = 3.45815825e-05;
// clang-format on

// a1…a12, in the two columns of their table.
// clang-format off
constexpr double a1 = 0.8438375405,    a7 = 1.15e-06;
constexpr double a2 = 0.0005362162162, a8 = 1.5108e-05;
constexpr double a3 = 1.72,            a9 = 0.14188;
constexpr double a4 = 0.07342278489,   a10 = 7.002753165;
constexpr double a5 = 0.0497585887,    a11 = 0.0002995284926;
constexpr double a6 = 0.65371543,      a12 = 0.204;
// clang-format on

// The power series Σ(ν = 1…10) Aν·θ^(ν−1); kThetaSeries[ν − 1] = Aν.
constexpr int kThetaSeriesTerms = 10;
constexpr std::array<double, kThetaSeriesTerms> kThetaSeries = {
    A1, A2, A3, A4, A5, A6, A7, A8, A9, A10,
};

// Fractions of the Z term as double quotients.
constexpr double kTwelveSeventeenths = 0.7058823529411765;     // 12/17
constexpr double kSeventeenTwentyNinths = 0.5862068965517241;  // 17/29
constexpr double kSeventeenTwelfths = 1.4166666666666667;      // 17/12
constexpr double kFiveSeventeenths = 0.29411764705882354;      // 5/17
constexpr double kTwentyTwoSeventeenths = 1.2941176470588236;  // 22/17
constexpr double kFiveTwelfths = 0.4166666666666667;           // 5/12

}  // namespace LiquidWaterEquation
