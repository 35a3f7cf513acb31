#pragma once
// A named reference value of a function of the equations, checked to half a
// unit of its last given digit.
#include <gtest/gtest.h>

#include <functional>
#include <span>

struct ReferenceRow {
    const char* name;
    std::function<double()> compute;
    double expected;
    double tolerance;  // half a unit of the last digit of the reference value
};

inline void ExpectReferenceRows(std::span<const ReferenceRow> rows)
{
    for (const ReferenceRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(row.compute(), row.expected, row.tolerance);
    }
}
