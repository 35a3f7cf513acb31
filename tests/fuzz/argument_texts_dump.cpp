// argument_texts_dump [--seed S] [--inputs N]
// Writes the argument texts of N fixed-seed fuzz inputs, one state a line:
// the mode's label, the argument unit system and both texts, each text as
// hexadecimal bytes (a text may hold any byte). Callers that take texts as
// propcalc does (the Python module's tests) run them as they are, without the
// window's character filter.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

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

constexpr const char* kUnits[] = {"si", "british", "technical"};

std::string Hex(std::string_view text)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out.empty() ? "-" : out;
}

}  // namespace

int main(int argc, char** argv)
{
    std::uint64_t seed = 1;
    long long count = 10000;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--seed") {
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        } else if (option == "--inputs") {
            count = std::strtoll(argv[i + 1], nullptr, 10);
        } else {
            std::fprintf(stderr, "usage: argument_texts_dump [--seed S] [--inputs N]\n");
            return 2;
        }
    }
    RandomInputs inputs(seed);
    for (long long n = 0; n < count; ++n) {
        const std::vector<std::uint8_t> input = inputs.Next();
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
            if (std::isfinite(p))
                context.pressure = std::fmin(std::fmax(p, SaturationPressure(0.0)), kMaximumPressure);
        }
        context.quantity = mode.second;
        const std::string second = mode.twoArguments ? ArgumentText(bytes, context) : std::string();
        std::printf("%s\t%s\t%s\t%s\n", mode.label, kUnits[context.units], Hex(first).c_str(), Hex(second).c_str());
    }
    return 0;
}
