// Which installed family stands in for a metric twin that is missing or has
// no Cyrillic or Greek letters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/impl/FontChoice.h"

namespace {

// Each case hands StandInFamily a wanted family and the installed families that have the letters,
// and compares the name returned. The wanted family wins wherever it stands in the list; otherwise
// the preference depends on which one is missing. A list without any Liberation or DejaVu name
// gives its first entry. The installed fonts are passed in as names, so the result does not depend
// on the machine.
struct StandInCase {
    const char* name;
    std::string twin;
    std::vector<std::string> withLetters;
    std::string expected;
};

// Where preference is at stake, the expected family is not listed first, so simply taking the
// first entry would fail.
const StandInCase kStandInCases[] = {
    {"the twin installed wins over DejaVu listed first",
     "Liberation Sans",
     {"DejaVu Sans", "DejaVu Serif", "Liberation Sans", "Liberation Serif"},
     "Liberation Sans"},
    {"serif missing: DejaVu Serif before the other Liberation face",
     "Liberation Serif",
     {"Liberation Sans", "DejaVu Sans", "DejaVu Serif"},
     "DejaVu Serif"},
    {"serif missing, no DejaVu Serif: Liberation Sans before DejaVu Sans",
     "Liberation Serif",
     {"DejaVu Sans", "Liberation Sans"},
     "Liberation Sans"},
    {"mono missing: DejaVu Sans Mono, not DejaVu Sans",
     "Liberation Mono",
     {"DejaVu Sans", "DejaVu Sans Mono"},
     "DejaVu Sans Mono"},
    {"sans missing: DejaVu Sans before Liberation Serif",
     "Liberation Sans",
     {"Liberation Serif", "DejaVu Sans"},
     "DejaVu Sans"},
    {"only DejaVu installed", "Liberation Serif", {"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif"}, "DejaVu Serif"},
    {"neither Liberation nor DejaVu: the first family with the letters",
     "Liberation Mono",
     {"Noto Sans", "FreeSerif"},
     "Noto Sans"},
    {"the twin without the letters is not in the list and is not taken", "Liberation Sans", {"FreeSans"}, "FreeSans"},
    {"no family has the letters", "Liberation Sans", {}, ""},
};

TEST(StandInFamily, LiberationFirstThenDejaVuOfTheSameLookThenAnyWithTheLetters)
{
    for (const StandInCase& row : kStandInCases) {
        // All cases share one check, so the trace tells which row failed.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(StandInFamily(row.twin, row.withLetters), row.expected);
    }
}

}  // namespace
