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
// A byte order mark at the start of the input is skipped.
#include <cstdio>
#include <string_view>

#include "tools/propcalc/Arguments.h"
#include "tools/propcalc/CheckedOutput.h"

// Returns kExitComputed when every state is computed, kExitRefused when any
// row is refused, kExitInputOutput (after its message) when the input, named
// inputName in the message, cannot be read to its end or the output cannot be
// written.
int RunTable(const Options& options, std::FILE* in, std::string_view inputName, CheckedOutput& out);
