#pragma once
// The texts the result table shows for the last calculation: a summary value
// (X, P, T, R) across both columns, or the water and steam halves of a cell.
// The window's painters and copy, the command line and the tests all read the
// table through these functions.
#include <string>

#include "calculation/PropertiesCalc.h"

// The summary index (0 X, 1 P, 2 T, 3 R) of a row, or −1 for a split cell:
// X, P, T and R show one value across the whole cell.
int SummaryIndexOfRow(int row);
inline bool IsSummaryCell(int cell) { return SummaryIndexOfRow(cell) >= 0; }

// Whether the display region draws the water half (column 0) or the steam
// half (column 1) of a split cell.
bool IsHalfDrawn(int displayRegion, int column);
// Whether the X cell holds a word ("Линия насыщения", "Закритика") instead of
// a number: it is then shown in full and gets no exponent.
bool IsSummaryWord(int displayRegion, int summaryIndex);
// A digit string with its exponent: cut to the cell when exact is false.
std::string WithExponent(const CPropertiesCalc& calc, int zeros, const std::string& digits, bool exact);

// One value of the table: its digit string (rounded to m_digits, or in full)
// and the text shown or copied, the digits with their exponent.
struct ValueText {
    std::string digits;
    std::string text;
};
// A summary value; in the saturation and supercritical regions the X cell
// holds a word, shown in full.
ValueText SummaryValue(const CPropertiesCalc& calc, int summaryIndex, bool exact);
// The water (column 0) or steam (column 1) value of a split cell, whether the
// region draws that half or not.
ValueText HalfValue(const CPropertiesCalc& calc, int column, int row, bool exact);

// exact = false: rounded to m_digits and cut to the cell; exact = true: the
// full-precision text a click copies. In the saturation and supercritical
// regions the X cell holds a word, shown in full.
std::string SummaryText(const CPropertiesCalc& calc, int summaryIndex, bool exact);
// column 0 water, 1 steam; empty where the region does not draw that half.
std::string CellText(const CPropertiesCalc& calc, int column, int row, bool exact);
