#pragma once
// The command line of propcalc: options, the mode and its argument texts,
// read strictly; every usage error says what was wrong.
#include <string>
#include <string_view>
#include <vector>

#include "units/PropertyNames.h"

// Why a number text is refused, if it is.
enum class NumberTextFault {
    None,          // the whole text is a finite number
    Empty,         // no text: the argument is missing
    DecimalComma,  // a number but for a comma in place of the point
    NotANumber,    // anything else that is not wholly a number
    NotFinite,     // a number too large for a double
};

// A number text is accepted only when the whole text is a number: an optional
// sign, digits with an optional point (a digit before or after it), an
// optional exponent (e, E, d or D, an optional sign, digits), and finite.
NumberTextFault CheckNumberText(std::string_view text);

// The text with every byte that starts no whole UTF-8 character, every control
// character (NUL among them) and the backslash written as \xHH, so that a
// message or a field that quotes what was read is always text.
std::string PrintableText(std::string_view text);

// The text without the blanks (spaces and tabs) around it: blanks around a
// number are ignored, in the arguments and in the fields of a table alike.
std::string_view WithoutBlanks(std::string_view text);

struct Options {
    std::vector<std::string> positional;  // MODE FIRST [SECOND]
    int argumentUnits = 0;                // UnitSystem
    int resultUnits = 0;
    int digits = 9;
    bool exact = false;
    bool plain = false;
    bool help = false;
    bool table = false;
    std::string tableFile;  // "" or "-": standard input
    int jobs = 1;           // --table: worker threads
    NameLanguage language = NameLanguage::Russian;
};

struct CommandLine {
    Options options;
    std::string usageError;  // empty when the command line is usable
};

// Reads the options and positional arguments. The mode, the count of its
// arguments and the combination of options are checked; the argument texts are
// not (that is the state's check).
CommandLine ReadCommandLine(int argc, const char* const* argv);

// The usage, printed by --help and after a usage error.
std::string UsageText();
