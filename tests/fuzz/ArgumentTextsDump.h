#pragma once
// The argument texts of fixed-seed fuzz inputs, one state a line: the mode's
// label, the argument unit system and both texts, each text as hexadecimal
// bytes ("-" for none; a text may hold any byte). Callers that take texts as
// propcalc does (the Python module's tests) run them as they are, without the
// window's character filter.
#include <cstdint>
#include <cstdio>

void WriteArgumentTexts(std::uint64_t seed, long long count, std::FILE* out);
