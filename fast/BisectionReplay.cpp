#include "fast/BisectionReplay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "equations/ChooseBits.h"
#include "equations/ReducingConstants.h"
#include "equations/VolumeSolvers.h"

namespace {

constexpr double kUnit = std::numeric_limits<double>::epsilon() / 2.0;

// Where Newton's method starts on the liquid-like roots, m3/kg: from a
// liquid's volume, as from the vapour-like volumes the dense-fluid equation
// is not made for it wanders off.
constexpr double kSteamLiquidRootStart = 0.0022;
constexpr double kDenseRootStart = 0.0015;

// Volumes [lo, hi] where the exact pressure falls, with a band [a, b] about the
// model's root outside which the plain pressure certainly lies above p (below
// a) or below p (above b).
struct Window {
    bool valid = false;
    double lo = 0.0;
    double hi = 0.0;
    double a = 0.0;
    double b = 0.0;

    // True when the window decides whether pe(mid) < p.
    bool Decides(double mid, bool* below) const
    {
        if (!valid || mid < lo || mid > hi || (mid > a && mid < b))
            return false;
        *below = mid >= b;
        return true;
    }
};

// pe(m) < p: from the model where certain, else from the plain kernel.
bool PressureBelow(const IsothermModel& model, double p, double m)
{
    const ModelPressure value = model.Pressure(m);
    if (value.p + value.error < p)
        return true;
    if (value.p - value.error >= p)
        return false;
    return model.PlainPressure(m) < p;
}

// The band about a root r of the model inside a window already shown to fall,
// with error bound maxError over it.
bool Band(const IsothermModel& model, double p, double r, double maxError, Window* w)
{
    const double slope = model.Slope(r);
    if (!(slope > 0.0))
        return false;
    double delta = std::max(4.0 * maxError / slope, 64.0 * kUnit * r);
    for (int attempt = 0; attempt < 8; ++attempt, delta *= 4.0) {
        const double a = r - delta;
        const double b = r + delta;
        if (a < w->lo || b > w->hi)
            return false;
        const ModelPressure pa = model.Pressure(a);
        const ModelPressure pb = model.Pressure(b);
        if (pb.p + pb.error + maxError < p && pa.p - pa.error - maxError >= p) {
            w->a = a;
            w->b = b;
            w->valid = true;
            return true;
        }
    }
    return false;
}

// Volumes on which the exact pressure is shown to fall, found by windows laid
// one after another from a start towards an end (upwards or downwards in
// volume), each as wide as the last one the Taylor bound showed to fall: the
// volumes covered, the largest error bound and the smallest −dpe/dm over them.
struct FallingCover {
    double reached;  // the end of the covered volumes away from the start
    double maxError = 0.0;
    double minSlope = std::numeric_limits<double>::infinity();
};

FallingCover CoverFalling(const IsothermModel& model, double from, double to, int budget, double firstRatio)
{
    FallingCover cover{from};
    // The ratio of the next window's far end to its near end.
    double ratio = to >= from ? std::min(to / from, firstRatio) : std::max(to / from, 1.0 / firstRatio);
    double near = from;
    for (int attempt = 0; attempt < budget && near != to; ++attempt) {
        double far = ratio >= 1.0 ? std::min(to, near * ratio) : std::max(to, near * ratio);
        const bool last = far == to;
        double maxError = 0.0;
        double minSlope = 0.0;
        if (model.Falling(std::min(near, far), std::max(near, far), &maxError, &minSlope)) {
            cover.reached = far;
            cover.maxError = std::max(cover.maxError, maxError);
            cover.minSlope = std::min(cover.minSlope, minSlope);
            near = far;
            if (last)
                break;
        } else {
            // Half as wide in the logarithm of the volume; after a window
            // shown to fall, the next is as wide (wider ones fail about as
            // often as they hold, and a failed try costs as much as a window).
            ratio = std::sqrt(ratio);
        }
        if (std::fabs(ratio - 1.0) < 1e-9)
            break;
    }
    return cover;
}

// Where the pressure is shown to fall over the whole bracket and lies below p
// at its low end, a window of the bracket with its band there: every
// midpoint's pressure lies below p.
Window AllBelow(const IsothermModel& model, double p, double lo, double hi)
{
    double maxError = 0.0;
    double minSlope = 0.0;
    const FallingTable* table = model.Table();
    if (!(table && table->Covers(lo, hi, &maxError, &minSlope)))
        return Window{};
    const ModelPressure atLow = model.Pressure(lo);
    return Window{atLow.p + atLow.error + maxError < p, lo, hi, lo, lo};
}

// A window about the model's root inside the bracket [lo, hi] of the
// bisection: all of the bracket above half the root where the pressure is
// shown to fall there, else a narrow one about the root (where the most
// midpoints fall), the few midpoints outside it being decided from the model.
Window FindWindow(const IsothermModel& model, double p, double lo, double hi, double start)
{
    Window w;
    double root = 0.0;
    if (!model.Root(p, lo, hi, start, &root) || !(root > 0.0))
        return AllBelow(model, p, lo, hi);
    struct Candidate {
        double below;     // relative extent below the root
        double above;     // relative extent above it; infinity: up to the bracket
        double fromRoot;  // tried for roots of at least this volume only, m3/kg
    };
    constexpr double kAll = std::numeric_limits<double>::infinity();
    // Near saturation a vapour root lies just above the isotherm's loop, and
    // the window from half the root fails; from just below the root it is
    // shown to fall where the root is gas-like (for dense roots the expansion
    // over so wide a window is too coarse, and the try only costs).
    constexpr Candidate kCandidates[] = {
        {0.5, kAll, 0.0}, {0.05, kAll, 2.0 * kReducingVolume}, {0.01, 0.01, 0.0}, {1e-4, 1e-4, 0.0}};
    for (const Candidate& c : kCandidates) {
        if (root < c.fromRoot)
            continue;
        w.lo = std::max(lo, root * (1.0 - c.below));
        w.hi = std::min(hi, root * (1.0 + c.above));
        double maxError = 0.0;
        double minSlope = 0.0;
        // The falling segments made once for the model, else the expansion now.
        const FallingTable* table = model.Table();
        const bool falling = table ? table->Covers(w.lo, w.hi, &maxError, &minSlope)
                                   : model.Falling(w.lo, w.hi, &maxError, &minSlope);
        if (falling && Band(model, p, root, maxError, &w))
            return w;
    }
    return Window{};
}

// The midpoints decided by their position in the window, taken until one
// falls outside it or into its band; true when the bisection ends on one
// (then previous is its last midpoint). The selections compile without a
// branch: the comparisons go either way at random.
bool PositionalSteps(const Window& w, double& lo, double& hi, double& previous)
{
    // One midpoint decided; true when the bisection ends on it.
    const auto step = [&](double mid) {
        const bool below = mid >= w.b;
        hi = below ? mid : hi;
        lo = below ? lo : mid;
        const bool done = 1e-9 * mid >= std::fabs(previous - mid);
        previous = mid;
        return done;
    };
    // While the bracket reaches out of the window.
    while (!(lo >= w.lo && hi <= w.hi)) {
        const double mid = (lo + hi) * 0.5;
        if (!(mid >= w.lo && mid <= w.hi) || (mid > w.a && mid < w.b))
            return false;
        if (step(mid))
            return true;
    }
    // Inside it every midpoint lies in the window: only the band stops them.
    for (;;) {
        const double mid = (lo + hi) * 0.5;
        if (mid > w.a && mid < w.b)
            return false;
        if (step(mid))
            return true;
    }
}

// The common bisection of VolumeSolvers.cpp for a pressure that falls with
// volume: mid = (lo + hi)·0.5; hi = mid when pe(mid) < p, else lo = mid; the
// result is the first mid with 1e-9·mid ≥ |previous − mid|. start is a guess
// of the root, or not a number when there is none.
double ReplayFallingBisection(const IsothermModel& model, double p, double lo, double hi, double previous, double start)
{
    Window w;
    int attempts = 0;
    double widthAtAttempt = hi - lo;
    if (std::isfinite(start)) {
        w = FindWindow(model, p, lo, hi, start);
        ++attempts;
    }
    int undecided = 0;
    for (;;) {
        // Inside the window and outside its band every midpoint is decided
        // by position: the tight loop.
        if (w.valid && PositionalSteps(w, lo, hi, previous))
            return previous;
        const double mid = (lo + hi) * 0.5;
        const bool below = PressureBelow(model, p, mid);
        ++undecided;
        hi = Choose(below, mid, hi);
        lo = Choose(below, lo, mid);
        if (1e-9 * mid >= std::fabs(previous - mid))
            return mid;
        previous = mid;
        // Every later midpoint lies in [lo, hi]: look for a window there once
        // the bracket has narrowed well since the last look.
        if (!w.valid && undecided >= 3 && attempts < 4 && lo > 0.0 && hi - lo < 0.125 * widthAtAttempt) {
            w = FindWindow(model, p, lo, hi, 0.5 * (lo + hi));
            ++attempts;
            undecided = 0;
            widthAtAttempt = hi - lo;
        }
    }
}

}  // namespace

namespace {

// The model's root in [lo, hi] from start, or not a number.
double ModelRoot(const IsothermModel& model, double p, double lo, double hi, double start)
{
    double root = 0.0;
    return model.Root(p, lo, hi, start, &root) ? root : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

double ApproximateSteamEquationLiquidVolume(const IsothermModel& steam, double p)
{
    return ModelRoot(steam, p, 0.0, kSteamLiquidBracketHigh, kSteamLiquidRootStart);
}

double ReplaySteamEquationLiquidVolume(const IsothermModel& steam, double p)
{
    return ReplayFallingBisection(steam, p, 0.0, kSteamLiquidBracketHigh, kSteamLiquidBracketHigh,
                                  std::numeric_limits<double>::quiet_NaN());
}

double ReplaySteamEquationVapourVolume(const IsothermModel& steam, double p, double t)
{
    const bool nearCritical = t >= kCloseRootsTemperature && t < kCriticalTemperatureLimit &&
                              p >= kCloseRootsPressure && p < kCriticalPressureLimit;
    const double lo = nearCritical ? kSteamLiquidBracketHigh : kSteamVapourBracketLow;
    // The ideal gas as the first guess.
    const double idealGas = 461.51 * (t + kCelsiusOffset) / p;
    const double v = ReplayFallingBisection(steam, p, lo, kSteamVapourBracketHigh, kSteamVapourBracketHigh, idealGas);
    return LowPressureFloor(v, p, t);
}

double ReplayHotSteamEquationVolume(const IsothermModel& hotSteam, double p, double t)
{
    const double idealGas = 461.51 * (t + kCelsiusOffset) / p;
    const double v = ReplayFallingBisection(hotSteam, p, 0.0, kHotSteamBracketHigh, kHotSteamBracketHigh, idealGas);
    return LowPressureFloor(v, p, t);
}

// ---- Dense fluid: march, then bisection ----

namespace {

// The march of DenseEquationVolume: start, step and limit.
constexpr double kDenseMarchStep = 1e-5;
constexpr double kDenseMarchLimit = 0.01;

// What is known of the plain pressure at a march volume: an interval, a point
// once the plain kernel has given it.
struct MarchPoint {
    double v = 0.0;
    double lo = 0.0;
    double hi = 0.0;
    bool exact = false;
};

MarchPoint ModelPoint(const IsothermModel& model, double v)
{
    const ModelPressure value = model.Pressure(v);
    return {v, value.p - value.error, value.p + value.error, false};
}

void MakeExact(const IsothermModel& model, MarchPoint& point)
{
    if (!point.exact) {
        point.lo = point.hi = model.PlainPressure(point.v);
        point.exact = true;
    }
}

// |pe − p| as an interval.
void Distance(const MarchPoint& point, double p, double* lo, double* hi)
{
    if (point.lo >= p) {
        *lo = point.lo - p;
        *hi = point.hi - p;
    } else if (point.hi <= p) {
        *lo = p - point.hi;
        *hi = p - point.lo;
    } else {
        *lo = 0.0;
        *hi = std::max(point.hi - p, p - point.lo);
    }
}

}  // namespace

// DenseEquationVolume: march upwards from 0.00125 m3/kg in steps of 1e-5 while
// |pe − p| keeps falling, then bisect the last two steps in the direction of
// the last step's slope.
double ReplayDenseEquationVolume(const IsothermModel& dense, double p)
{
    // Where the march certainly goes on: below the band of the model's root,
    // inside volumes where the pressure is shown to fall steeply enough that
    // each step lowers it by more than the error bounds.
    Window w;
    double sure = kDenseMarchStart;  // steps up to this volume are taken without evaluation
    const double root = ApproximateDenseEquationVolume(dense, p);
    if (std::isfinite(root)) {
        // The falling segments made once for the model, else windows found now.
        const double to = root + 3.0 * kDenseMarchStep;
        const FallingTable* table = dense.Table();
        FallingCover cover{to};
        if (!(table && table->Covers(kDenseMarchStart, to, &cover.maxError, &cover.minSlope)))
            cover = CoverFalling(dense, kDenseMarchStart, to, 12, 1.3);
        w.lo = kDenseMarchStart;
        w.hi = cover.reached;
        if (cover.reached > root && cover.minSlope * kDenseMarchStep * 0.99 > 4.0 * cover.maxError &&
            Band(dense, p, root, cover.maxError, &w))
            sure = w.a;
    }

    double v = kDenseMarchStart;
    MarchPoint before{v};  // the last step taken, or the start
    bool beforeKnown = false;
    double vprev = v;
    v = v + kDenseMarchStep;
    double slope = 1.0;
    for (int step = 1;; ++step) {
        const bool last = v >= kDenseMarchLimit;
        if (!last && step >= 2 && v <= sure) {
            // This volume and the one before lie below the band: the distance falls.
            beforeKnown = false;
            vprev = v;
            v = v + kDenseMarchStep;
            continue;
        }
        if (!beforeKnown) {
            before = ModelPoint(dense, vprev);
            beforeKnown = true;
        }
        MarchPoint here = ModelPoint(dense, v);
        // Whether the distance |pe − p| keeps falling (compared with 1e9 at the first step).
        const auto distances = [&](double* dLo, double* dHi, double* bLo, double* bHi) {
            Distance(here, p, dLo, dHi);
            if (step == 1) {
                *bLo = *bHi = 1e9;
            } else {
                Distance(before, p, bLo, bHi);
            }
        };
        double dLo, dHi, bLo, bHi;
        distances(&dLo, &dHi, &bLo, &bHi);
        bool goesOn = false;
        if (!last) {
            if (dHi < bLo) {
                goesOn = true;
            } else if (!(dLo >= bHi)) {  // the model is not certain: the plain kernel decides
                MakeExact(dense, here);
                if (step >= 2)
                    MakeExact(dense, before);
                distances(&dLo, &dHi, &bLo, &bHi);
                goesOn = dLo < bLo;
            }
        }
        if (goesOn) {
            before = here;
            vprev = v;
            v = v + kDenseMarchStep;
            continue;
        }
        // The slope of the last step: pe(v) < pe(vprev).
        if (here.hi < before.lo) {
            slope = -1.0;
        } else if (here.lo >= before.hi) {
            slope = 1.0;
        } else {
            MakeExact(dense, here);
            MakeExact(dense, before);
            slope = here.lo < before.lo ? -1.0 : 1.0;
        }
        break;
    }

    double upper = v;
    double lower = vprev - kDenseMarchStep;
    double previous = upper;
    const bool positional = slope < 0.0 && w.valid && lower >= w.lo && upper <= w.hi;
    for (;;) {
        const double mid = (lower + upper) * 0.5;
        bool below = false;
        if (!(positional && w.Decides(mid, &below)))
            below = PressureBelow(dense, p, mid);
        const bool up = slope < 0.0 ? below : !below;  // the root lies below mid
        upper = Choose(up, mid, upper);
        lower = Choose(up, lower, mid);
        if (1e-9 * mid > std::fabs(previous - mid))
            return mid;
        previous = mid;
    }
}

double ApproximateDenseEquationVolume(const IsothermModel& dense, double p)
{
    return ModelRoot(dense, p, kDenseMarchStart, kDenseMarchLimit, kDenseRootStart);
}
