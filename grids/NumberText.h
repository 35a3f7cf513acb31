#pragma once
// A double as text without the process locale: the shortest form that reads
// back as the same double.
#include <charconv>
#include <string>

inline std::string ShortestText(double x)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
    return std::string(buffer, result.ptr);
}
