#pragma once
// propcalc --table: states read one per line, written as CSV rows.
//
// Input: lines "MODE FIRST [SECOND]" (blanks between the fields), or a CSV
// whose first line is the header "mode,first,second" (a mode with a comma is
// written quoted, "p,t", or bare: p,t,10,300 reads as p,t 10 300). Blank lines
// and lines starting with # are skipped. Output: one CSV row per state, in the
// order read, with the input line number, the texts as given, the phase and
// the display region in words, every property of both columns in the result
// units at full precision (shortest text that reads back to the same double;
// empty where the table shows none) and an error field, filled for a refused
// row.
#include <cstdio>
#include <istream>

#include "tools/propcalc/Arguments.h"

// Returns 0 when every state is computed, 2 when any row is refused.
int RunTable(const Options& options, std::istream& in, std::FILE* out);
