#pragma once
// Many states over worker threads: each thread has a calculation of its own,
// and the states are handed out in blocks, in turn, so that a slow stretch
// (the temperature search of p,h, p,u, p,s) is shared out. Every state's
// result depends on its own arguments only, so the results are the same for
// any count of threads.
#include <cstddef>
#include <functional>
#include <string_view>

#include "calculation/PropertiesCalc.h"

// Calls work(calc, begin, end) for consecutive blocks of the states 0..count
// on `jobs` threads (the caller's thread among them; at least one, at most
// one per block). Every calc has the given unit systems.
void ForEachBlockOfStates(std::size_t count, int jobs, int argumentUnits, int resultUnits,
                          const std::function<void(CPropertiesCalc&, std::size_t, std::size_t)>& work);

// The most worker threads --jobs takes.
inline constexpr int kMaxJobs = 1024;

// The thread count of a --jobs text: a whole number from 1 to kMaxJobs, or −1.
int JobCountOf(std::string_view text);
