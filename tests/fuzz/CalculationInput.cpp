// A calculation input: a short session of one calculation object as the main
// window drives it. Each call presses a mode button (or "Очистить", or leaves
// the mode, or sets a mode code no button has), picks the unit systems and the
// digit count, types two argument texts, runs the check-only call and, for a
// share of the inputs, the computing call.
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <stdlib.h>

#include "calculation/PropertiesCalc.h"
#include "calculation/TableTexts.h"
#include "fast/FastEvaluation.h"
#include "equations/ReducingConstants.h"
#include "equations/SaturationLine.h"
#include "tests/fuzz/ArgumentTexts.h"
#include "tests/fuzz/CallWatchdog.h"
#include "tests/fuzz/FuzzInput.h"
#include "grids/NumberText.h"
#include "tests/fuzz/TableTextCheck.h"
#include "units/ArgumentFilter.h"
#include "units/ArgumentText.h"
#include "units/UnitTables.h"

namespace {

// Shares of the calls (of 256) that go on to the computing call: it takes up
// to tens of milliseconds near the critical point, the check-only call
// microseconds.
constexpr int kComputeShare = 64;
constexpr int kRefusedComputeShare = 4;
constexpr int kMostCallsPerInput = 4;
constexpr double kMaximumPressure = 1e8;
constexpr double kMaximumTemperature = 800;
constexpr double kLowPressureAllowance = 0.001;  // Pa, p,t and the caloric modes

// A mode button and what its arguments are.
struct ModeButton {
    int code;
    Quantity first;
    Quantity second;
};

constexpr ModeButton kButtons[] = {
    {ModePs, Quantity::Pressure, Quantity::Pressure},       {ModeTs, Quantity::Temperature, Quantity::Temperature},
    {ModePT, Quantity::Pressure, Quantity::Temperature},    {ModePH, Quantity::Pressure, Quantity::Enthalpy},
    {ModePU, Quantity::Pressure, Quantity::InternalEnergy}, {ModePS, Quantity::Pressure, Quantity::Entropy},
};

constexpr int kInvalidCodes[] = {-1, 2, 7, 1000, INT_MIN, INT_MAX};
constexpr int kInvalidUnits[] = {-1, 3, 1000, INT_MIN, INT_MAX};

const ModeButton* ButtonOf(int code)
{
    for (const ModeButton& b : kButtons)
        if (b.code == code)
            return &b;
    return nullptr;
}

bool ValidUnits(int units) { return units >= UnitSI && units <= UnitTechnical; }

int UnitsFrom(ByteSource& bytes)
{
    const std::uint8_t b = bytes.Byte();
    return b % 16 < 15 ? b % 3 : bytes.Pick(kInvalidUnits);
}

// The window's argument filter stands between typing and the driver: an edit
// never hands the driver a text the filter refuses. Every text loses its
// offending characters one at a time, as repeated changes of the edit remove
// them; positions count characters, so a letter is removed whole.
std::string Filtered(std::string text, std::vector<std::string>& faults)
{
    int position = -1;
    while (FindBadArgumentCharacter(text, &position)) {
        const std::size_t offset = ByteOffsetOfCharacter(text, position);
        if (position < 0 || offset >= text.size()) {
            faults.push_back("bad character at " + std::to_string(position) + " of a text of " +
                             std::to_string(text.size()));
            break;
        }
        text.erase(offset, CharacterBytes(text, offset));
    }
    return text;
}

std::string Escaped(const std::string& text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    if (out.size() > 80)
        out = out.substr(0, 60) + "...(" + std::to_string(text.size()) + " bytes)";
    return out + "\"";
}

// For a text of the edits' characters, with leading blanks, the reader must
// agree with the C library's reading in the "C" locale when the letters d and
// D are read as e. Results below the normal range are left out: there the C
// library keeps subnormals where the reader may give 0.
std::string ReadingFault(const std::string& text)
{
    const std::size_t start = text.find_first_not_of(" \t\n\v\f\r");
    if (start == std::string::npos || text.find_first_not_of("0123456789.+-eEdD", start) != std::string::npos)
        return {};
    std::string c = text;
    for (char& ch : c)
        if (ch == 'd' || ch == 'D')
            ch = 'e';
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const double expected = strtod_l(c.c_str(), nullptr, cLocale);
    if (expected != 0 && std::fabs(expected) < 2.2250738585072014e-308)
        return {};
    const double read = ReadArgumentNumber(text);
    if (std::memcmp(&read, &expected, sizeof read) == 0)
        return {};
    return "reading " + Escaped(text) + " gave " + ShortestText(read) + ", not " + ShortestText(expected);
}

// Everything a call may write besides m_phase.
struct Results {
    StateProperties waterSide, steamSide, shown[2];
    int leadingZeros[2][kRowCount];
    double summary[4];
    int summaryZeros[4];
    int displayRegion;

    explicit Results(const CPropertiesCalc& c)
        : waterSide(c.m_waterSide), steamSide(c.m_steamSide), shown{c.m_shown[0], c.m_shown[1]},
          displayRegion(c.m_displayRegion)
    {
        std::memcpy(leadingZeros, c.m_leadingZeros, sizeof leadingZeros);
        std::memcpy(summary, c.m_summary, sizeof summary);
        std::memcpy(summaryZeros, c.m_summaryZeros, sizeof summaryZeros);
    }

    // Bit for bit, so that a NaN that stays a NaN counts as unchanged.
    bool operator==(const Results& o) const
    {
        return std::memcmp(waterSide.data(), o.waterSide.data(), sizeof(StateProperties)) == 0 &&
               std::memcmp(steamSide.data(), o.steamSide.data(), sizeof(StateProperties)) == 0 &&
               std::memcmp(shown[0].data(), o.shown[0].data(), sizeof(StateProperties)) == 0 &&
               std::memcmp(shown[1].data(), o.shown[1].data(), sizeof(StateProperties)) == 0 &&
               std::memcmp(leadingZeros, o.leadingZeros, sizeof leadingZeros) == 0 &&
               std::memcmp(summary, o.summary, sizeof summary) == 0 &&
               std::memcmp(summaryZeros, o.summaryZeros, sizeof summaryZeros) == 0 && displayRegion == o.displayRegion;
    }
};

class Session {
public:
    Session(FuzzTally& tally, std::vector<std::string>& faults) : m_tally(tally), m_faults(faults) {}

    void Call(ByteSource& bytes);

private:
    void Fault(const std::string& what) { m_faults.push_back(what + " in " + m_call); }
    bool Timed(bool compute);
    void CheckAcceptedArguments();
    void CheckTexts();

    CPropertiesCalc m_calc{FastEvaluation()};
    FuzzTally& m_tally;
    std::vector<std::string>& m_faults;
    std::string m_first, m_second;
    std::string m_call;  // the call as text, for the reports
};

void Session::Call(ByteSource& bytes)
{
    CPropertiesCalc& c = m_calc;
    const std::uint8_t action = bytes.Byte() % 10;
    if (action < 6) {  // a mode button
        c.SelectMode(kButtons[action].code);
    } else if (action == 6) {  // "Очистить"
        c.m_modeCode = -1;
    } else if (action == 7) {
        c.m_modeCode = bytes.Pick(kInvalidCodes);
    }
    c.m_argumentUnits = UnitsFrom(bytes);
    c.m_resultUnits = UnitsFrom(bytes);
    c.m_digits = 9 + bytes.Byte() % 8;
    const std::uint8_t computeByte = bytes.Byte();

    const ModeButton* button = ButtonOf(c.m_modeCode);
    TextContext context;
    context.units = c.m_argumentUnits;
    context.quantity = button ? button->first : static_cast<Quantity>(bytes.Byte() % 5);
    m_first = Filtered(ArgumentText(bytes, context), m_faults);
    if (context.quantity == Quantity::Pressure) {
        // The second text is built around the pressure the driver will read.
        const UnitSystem units = ValidUnits(c.m_argumentUnits) ? static_cast<UnitSystem>(c.m_argumentUnits) : UnitSI;
        const double p = ArgumentToInternal(units, ArgPressure, ReadArgumentNumber(m_first)) * 1e5;
        if (std::isfinite(p))
            context.pressure = std::fmin(std::fmax(p, SaturationPressure(0.0)), kMaximumPressure);
    }
    context.quantity = button ? button->second : static_cast<Quantity>(bytes.Byte() % 5);
    m_second = Filtered(ArgumentText(bytes, context), m_faults);

    for (const std::string* text : {&m_first, &m_second})
        if (const std::string fault = ReadingFault(*text); !fault.empty())
            m_faults.push_back(fault);

    m_call = "mode " + std::to_string(c.m_modeCode) + " kind " + std::to_string(c.m_argumentKind) + " phase " +
             std::to_string(c.m_phase) + " units " + std::to_string(c.m_argumentUnits) + "/" +
             std::to_string(c.m_resultUnits) + " digits " + std::to_string(c.m_digits) + " first " + Escaped(m_first) +
             " second " + Escaped(m_second);

    // Check-only: changes nothing but the p,t classification.
    const Results before(c);
    const int phaseBefore = c.m_phase;
    const bool accepted = Timed(false);
    if (!(Results(c) == before))
        Fault("results changed by a check-only call");
    const bool classified = accepted && c.m_modeCode == ModePT;
    if (classified && c.m_phase != Water && c.m_phase != Steam && c.m_phase != SaturationLine)
        Fault("phase " + std::to_string(c.m_phase) + " from the p,t classification");
    if (!classified && c.m_phase != phaseBefore)
        Fault("phase changed by a check-only call");
    if (accepted) {
        ++m_tally.acceptedChecks;
        CheckAcceptedArguments();
    }
    // The Calculate command runs for a share of the accepted arguments; now and
    // then also for refused ones (the button is disabled, but the command
    // must refuse them itself).
    if (computeByte >= (accepted ? kComputeShare : kRefusedComputeShare))
        return;

    // The Calculate command.
    if (c.m_phase != SaturationLine)
        c.m_phase = Pending;
    const Results previous(c);
    const bool computed = Timed(true);
    if (computed != accepted)
        Fault(std::string("computing call ") + (computed ? "accepted" : "refused") + " what the check did not");
    if (!computed) {
        if (!(Results(c) == previous))
            Fault("results changed by a refused computing call");
        return;
    }
    ++m_tally.computedStates;
    ++m_tally.computedByMode[c.m_modeCode];
    if (c.m_phase != TwoPhase && c.m_phase != Water && c.m_phase != Steam && c.m_phase != SaturationLine)
        Fault("phase " + std::to_string(c.m_phase) + " after a computation");
    if (c.m_displayRegion < RegionTwoPhase || c.m_displayRegion > Supercritical) {
        Fault("display region " + std::to_string(c.m_displayRegion));
        return;
    }
    ++m_tally.computedByRegion[c.m_displayRegion];
    CheckTexts();
}

bool Session::Timed(bool compute)
{
    const std::string call = m_call + (compute ? " computing" : " check-only");
    CallWatchdog::Instance().Arm(call);
    const auto start = std::chrono::steady_clock::now();
    const bool result = m_calc.CheckAndCalculate(m_first, m_second, compute);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    CallWatchdog::Instance().Disarm();
    ++(compute ? m_tally.computingCalls : m_tally.checkCalls);
    m_tally.Time(took.count(), call);
    return result;
}

// An accepted call had a mode, unit systems and texts, and numbers inside the
// limits of the mode (bar, °C); the caloric limits depend on the pressure and
// are left to the computing calls.
void Session::CheckAcceptedArguments()
{
    const CPropertiesCalc& c = m_calc;
    const ModeButton* button = ButtonOf(c.m_modeCode);
    if (!button || !ValidUnits(c.m_argumentUnits) || !ValidUnits(c.m_resultUnits)) {
        Fault("accepted without a mode or unit system");
        return;
    }
    const auto units = static_cast<UnitSystem>(c.m_argumentUnits);
    const bool saturation = button->code == ModePs || button->code == ModeTs;
    if (m_first.empty() || (!saturation && m_second.empty())) {
        Fault("accepted an empty text");
        return;
    }
    const double x =
        ArgumentToInternal(units, button->code == ModeTs ? ArgTemperature : ArgPressure, ReadArgumentNumber(m_first));
    const double p = x * 1e5;
    const double p0 = SaturationPressure(0.0);
    bool inside = true;
    if (button->code == ModePs)
        inside = p >= p0 && p <= kCriticalPressureLimit;
    else if (button->code == ModeTs)
        inside = x >= 0 && x <= kCriticalTemperatureLimit;
    else
        inside = p + kLowPressureAllowance >= p0 && p <= kMaximumPressure;
    if (button->code == ModePT) {
        const double t = ArgumentToInternal(units, ArgTemperature, ReadArgumentNumber(m_second));
        inside = inside && t >= 0 && t <= kMaximumTemperature;
    } else if (!saturation) {
        inside = inside && std::isfinite(ReadArgumentNumber(m_second));
    }
    if (!inside)
        Fault("accepted arguments outside the limits");
}

// Every text of the table, as a cell and as the full-precision text.
void Session::CheckTexts()
{
    const CPropertiesCalc& c = m_calc;
    const int region = c.m_displayRegion;
    const bool waterDrawn = region == RegionTwoPhase || region == RegionWater || region == RegionSaturationLine;
    const bool steamDrawn = region != RegionWater;
    for (bool exact : {false, true}) {
        for (int row = 0; row < kShownRows; ++row) {
            const std::string where = " (row " + std::to_string(row) + (exact ? ", exact)" : ")");
            const int k = SummaryIndexOfRow(row);
            if (k >= 0) {
                const std::string fault =
                    TableTextFault(SummaryText(c, k, exact), c.m_summary[k], c.m_summaryZeros[k], c.m_digits, exact);
                if (!fault.empty())
                    Fault("summary text: " + fault + where);
                continue;
            }
            for (int column = 0; column < 2; ++column) {
                if (!(column == 0 ? waterDrawn : steamDrawn))
                    continue;
                const std::string fault = TableTextFault(CellText(c, column, row, exact), c.m_shown[column][row],
                                                         c.m_leadingZeros[column][row], c.m_digits, exact);
                if (!fault.empty())
                    Fault(std::string(column == 0 ? "water" : "steam") + " text: " + fault + where);
            }
        }
    }
}

}  // namespace

void RunCalculationInput(ByteSource& bytes, FuzzTally& tally, std::vector<std::string>& faults)
{
    Session session(tally, faults);
    int calls = 0;
    do {
        session.Call(bytes);
    } while (++calls < kMostCallsPerInput && !bytes.Exhausted() && bytes.Byte() % 2 == 0);
}
