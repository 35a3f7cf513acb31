// x^n is formed as the unevaluated sum h + l of two doubles by binary powering
// from the leading bit, each product's rounding error taken exactly by
// std::fma; 1/x^m for n = −m by one correction of 1/h. For 1 ≤ |n| ≤ 256 and
// every partial power within [2^−900, 2^900] (no underflow, no overflow) h + l
// is x^n within 2^−86 relative, so within 2^−33 of a unit in the last place
// (ULP) of the result.
//
// Why the result is pow's: D = h + l rounded and t = h + l − D exactly. If D
// is no power of two and |t| ≤ 0.45 ULP(D) − 2^−33 ULP(D), then x^n lies within
// 0.45 ULP of D inside D's binade, and every other double is at least 0.55 ULP
// from x^n. The library's pow errs by at most 0.54 ULP, so it returns D; for
// results within 2^±200 it errs by under 0.518 ULP, and 0.47 ULP will do.
// Everything else (near a rounding midpoint, D a power of two, zero, infinite
// or NaN x, results out of range, larger |n|) goes to std::pow itself.
//
// A run takes b = x, or 1/x as bh + bl (within 2^−105 relative), to its first
// power by binary powering and multiplies by b from there, each double-double
// product within 2^−103: for runs up to |n| = 256 h + l is again x^n within
// 2^−86, and the same test certifies it. So for a chain: x^(a+b) formed from
// x^a and x^b errs by at most their errors and 2^−103, so x^e by (e − 1)·2^−103.
#include "fast/IntegerPower.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

constexpr unsigned kMaxExponent = 256;
constexpr double kSmallest = 0x1p-900;  // partial powers stay within these
constexpr double kLargest = 0x1p900;
// The certified distance from D, in units of 2^−52 times D's binade. The
// library bounds pow's error by the error of its exp (0.509 ULP, 0.511 without
// fma) and its log's relative error (1.3·2^−68, 1.5·2^−68 without fma) times
// |ln result|·2^53: at most 0.54 ULP over the whole range, under 0.518 ULP
// for results within 2^±200, where 0.47 is certified instead.
constexpr double kCertified = (0.45 - 0x1p-33) * 0x1p-52;
constexpr double kCertifiedNear = (0.47 - 0x1p-33) * 0x1p-52;
constexpr double kNearLow = 0x1p-200;
constexpr double kNearHigh = 0x1p200;

constexpr std::uint64_t kExponentBits = 0x7ff0000000000000;
constexpr std::uint64_t kFractionBits = 0x000fffffffffffff;

// On x86-64 std::fma is one instruction only where the processor has it and
// the code is compiled for it; elsewhere it is the library's slow emulation,
// and pow itself is faster. (Before kFastFma is set, every call is pow's.)
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define FMA_CODE [[gnu::target("fma")]]
const bool kFastFma = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("fma") != 0;
}();
#else
#define FMA_CODE
constexpr bool kFastFma = true;
#endif

// D = h + l rounded when certified to be x^n's nearest double (and so pow's),
// else the library's pow.
FMA_CODE inline double Certified(double x, int n, double h, double l)
{
    const double d = h + l;
    const double t = l - (d - h);  // exact: |l| is far below |h|
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(d);
    const double binade = std::bit_cast<double>(bits & kExponentBits);
    const double certified = binade >= kNearLow && binade <= kNearHigh ? kCertifiedNear : kCertified;
    if ((bits & kFractionBits) == 0 || !(std::fabs(t) <= certified * binade))
        return std::pow(x, static_cast<double>(n));
    return d;
}

// The partial powers lie between |x| and |x^m|; an overflow or underflow on
// the way leaves h infinite, NaN or out of this range too.
inline bool InRange(double h) { return std::fabs(h) >= kSmallest && std::fabs(h) <= kLargest; }

// x^m = h + l: h·h = p + e and h·x = p + e exactly; l carries the errors.
FMA_CODE inline void BinaryPower(double x, unsigned m, double& h, double& l)
{
    h = x;
    l = 0.0;
    for (int bit = std::bit_width(m) - 2; bit >= 0; --bit) {
        double p = h * h;
        l = std::fma(h + h, l, std::fma(h, h, -p));
        h = p;
        if ((m >> bit) & 1u) {
            p = h * x;
            l = std::fma(l, x, std::fma(h, x, -p));
            h = p;
        }
    }
}

FMA_CODE double CertifiedPow(double x, int n, unsigned m)
{
    double h;
    double l;
    BinaryPower(x, m, h, l);
    if (!InRange(h))
        return std::pow(x, static_cast<double>(n));
    if (n < 0) {
        // 1/(h + l) = q·(1 + r − l·q) to second order, with q·h = 1 − r.
        const double q = 1.0 / h;
        const double r = std::fma(-q, h, 1.0);
        l = q * std::fma(-l, q, r);
        h = q;
    }
    return Certified(x, n, h, l);
}

// pow itself for count exponents first, first + step, …
void LibraryRun(double x, int first, int step, int count, double* out)
{
    for (int k = 0; k < count; ++k)
        out[k] = std::pow(x, static_cast<double>(first + step * k));
}

// A run of powers: b = x or 1/x as bh + bl, its first power by binary
// powering in double-double, each next one the last times b.
FMA_CODE void CertifiedRun(double x, int first, int step, int count, double* out)
{
    double bh = x;
    double bl = 0.0;
    if (first < 0) {
        // 1/x = q·(1 + r) to second order, with q·x = 1 − r exactly.
        bh = 1.0 / x;
        bl = bh * std::fma(-bh, x, 1.0);
    }
    // (h + l)·(bh + bl) = p + e + h·bl + l·bh, the product l·bl neglected.
    const auto multiply = [&](double& h, double& l) {
        const double p = h * bh;
        l = std::fma(h, bl, std::fma(l, bh, std::fma(h, bh, -p)));
        h = p;
    };
    const unsigned m0 = first < 0 ? 0u - static_cast<unsigned>(first) : static_cast<unsigned>(first);
    double h = bh;
    double l = bl;
    for (int bit = std::bit_width(m0) - 2; bit >= 0; --bit) {
        const double p = h * h;
        l = std::fma(h + h, l, std::fma(h, h, -p));
        h = p;
        if ((m0 >> bit) & 1u)
            multiply(h, l);
    }
    if (!InRange(bh)) {
        LibraryRun(x, first, step, count, out);
        return;
    }
    for (int k = 0;;) {
        const int n = first + step * k;
        out[k] = InRange(h) ? Certified(x, n, h, l) : std::pow(x, static_cast<double>(n));
        if (++k == count)
            break;
        multiply(h, l);
    }
}

FMA_CODE void CertifiedSteps(double x, const PowerStep* steps, int count, double* out)
{
    double h[32];
    double l[32];
    for (int k = 0; k < count; ++k) {
        const PowerStep& step = steps[k];
        switch (step.kind) {
        case PowerStep::kTimesBase: {
            const double a = h[step.left];
            const double p = a * x;
            l[k] = std::fma(l[step.left], x, std::fma(a, x, -p));
            h[k] = p;
            break;
        }
        case PowerStep::kProduct: {
            // (a + α)·(b + β) = p + e + a·β + α·b, the product α·β neglected.
            const double a = h[step.left];
            const double b = h[step.right];
            const double p = a * b;
            l[k] = std::fma(a, l[step.right], std::fma(l[step.left], b, std::fma(a, b, -p)));
            h[k] = p;
            break;
        }
        case PowerStep::kBinary: BinaryPower(x, static_cast<unsigned>(step.exponent), h[k], l[k]); break;
        }
    }
    for (int k = 0; k < count; ++k) {
        const int e = steps[k].exponent;
        out[k] = InRange(h[k]) ? Certified(x, e, h[k], l[k]) : std::pow(x, static_cast<double>(e));
    }
}

}  // namespace

double IntegerPow(double x, int n)
{
    const unsigned m = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    if (!kFastFma || m == 0 || m > kMaxExponent)
        return std::pow(x, static_cast<double>(n));
    return CertifiedPow(x, n, m);
}

void IntegerPowRun(double x, int first, int last, double* out)
{
    const int step = first < 0 ? -1 : 1;
    const int count = step * (last - first) + 1;
    const unsigned far = first < 0 ? 0u - static_cast<unsigned>(last) : static_cast<unsigned>(last);
    if (!kFastFma || far > kMaxExponent)
        LibraryRun(x, first, step, count, out);
    else
        CertifiedRun(x, first, step, count, out);
}

void IntegerPowSteps(double x, const PowerStep* steps, int count, double* out)
{
    if (!kFastFma || !InRange(x)) {
        for (int k = 0; k < count; ++k)
            out[k] = std::pow(x, static_cast<double>(steps[k].exponent));
        return;
    }
    CertifiedSteps(x, steps, count, out);
}
