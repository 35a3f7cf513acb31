/*
 * Writes one line of mode, unit system and two hex-coded texts for each random input. Each input
 * is decoded through a ByteSource: first the mode and units, then the first text, then the second,
 * which is built around the pressure read back from the first.
 */
#include "tests/fuzz/ArgumentTextsDump.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "equations/FormulationLimits.h"
#include "equations/SaturationLine.h"
#include "tests/fuzz/ArgumentTexts.h"
#include "tests/fuzz/ByteSource.h"
#include "tests/fuzz/FuzzInput.h"
#include "units/ArgumentText.h"
#include "units/UnitTables.h"

namespace {

struct Mode {
    const char* label;
    Quantity first;
    Quantity second;  // the first again for a one-argument mode
    // Decides whether a second text is drawn at all; the value of second does not tell.
    bool twoArguments;
};

constexpr Mode kModes[] = {
    {"ps", Quantity::Pressure, Quantity::Pressure, false},
    {"ts", Quantity::Temperature, Quantity::Temperature, false},
    {"p,t", Quantity::Pressure, Quantity::Temperature, true},
    {"p,h", Quantity::Pressure, Quantity::Enthalpy, true},
    {"p,u", Quantity::Pressure, Quantity::InternalEnergy, true},
    {"p,s", Quantity::Pressure, Quantity::Entropy, true},
};

// Indexed by the number that is also cast to UnitSystem, so the order must follow that enum.
constexpr const char* kUnits[] = {"si", "british", "technical"};

std::string Hex(std::string_view text)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    // Unsigned, since a negative char would give a negative index into digits. "1.5" becomes
    // "312e35".
    for (unsigned char c : text) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out.empty() ? "-" : out;
}

}  // namespace

void WriteArgumentTexts(std::uint64_t seed, long long count, std::FILE* out)
{
    RandomInputs inputs(seed);
    for (long long n = 0; n < count; ++n) {
        const std::vector<std::uint8_t> input = inputs.Next();
        // Keeps only a pointer into input, which must outlive it.
        ByteSource bytes(input.data(), input.size());
        const Mode& mode = bytes.Pick(kModes);
        TextContext context;
        context.units = bytes.Byte() % 3;
        context.quantity = mode.first;
        const std::string first = ArgumentText(bytes, context);
        if (context.quantity == Quantity::Pressure) {
            // The second text is built around the pressure the first gives.
            const double p =
                ArgumentToInternal(static_cast<UnitSystem>(context.units), ArgPressure, ReadArgumentNumber(first)) *
                1e5;
            // A text that reads as NaN or infinity leaves the default pressure; others are
            // clamped, so a negative one gives the saturation pressure at 0 °C.
            if (std::isfinite(p))
                context.pressure = std::fmin(std::fmax(p, SaturationPressure(0.0)), kMaximumPressure);
        }
        // Switched only now, as the test above needs the first quantity. The hint temperature
        // stays for the second text.
        context.quantity = mode.second;
        const std::string second = mode.twoArguments ? ArgumentText(bytes, context) : std::string();
        std::fprintf(out, "%s\t%s\t%s\t%s\n", mode.label, kUnits[context.units], Hex(first).c_str(),
                     Hex(second).c_str());
    }
}
