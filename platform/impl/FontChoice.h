#pragma once
// Which installed family draws a face whose metric twin cannot: the rule on
// its own, free of the font database, so that it can be shown case by case.
#include <string>
#include <vector>

// The family that draws the texts meant for the metric twin `twin` ("Liberation
// Serif", "Liberation Sans" or "Liberation Mono"), given the installed
// families that have Cyrillic and Greek letters, in the font database's order:
// the twin itself when it is among them; else the DejaVu face of the same
// look, then the other Liberation and DejaVu faces; else the first family with
// the letters; empty when no family has them.
std::string StandInFamily(const std::string& twin, const std::vector<std::string>& withLetters);
