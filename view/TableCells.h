#pragma once
// Geometry of the result table: 3 columns of 7 rounded cells, filled column by
// column, so cell i lies in column i / 7 and row i % 7.
#include "calculation/TableTexts.h"

inline constexpr int kTableColumnCells = 7;
inline constexpr int kTableCells = 21;
inline constexpr int kNoteCell = 19;          // the critical point
inline constexpr int kLegendCell = 20;        // "Вода" above the line, steam below
inline constexpr int kAbsentOrigin = -10000;  // an origin the cell does not have

inline int CellColumn(int cell) { return cell / kTableColumnCells; }
inline int CellRow(int cell) { return cell % kTableColumnCells; }

// Cells with a water half above the split line and a steam half below.
inline bool IsSplitCell(int cell) { return !IsSummaryCell(cell) && cell != kNoteCell; }
