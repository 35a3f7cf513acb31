// The result table: both backgrounds (cells, outlines, split lines, symbol
// buttons, legend and note), the values each display region shows, the
// sentinel words, and the selection frame with its one-time copy of the
// full-precision text to the clipboard.
#include <gtest/gtest.h>

#include <string>

#include "calculation/TableTexts.h"
#include "tests/ui/dialog_driver.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kTableGround = RGB(192, 192, 192);
constexpr COLORREF kGreyFill = RGB(160, 160, 160);
constexpr COLORREF kTintFill[3] = {RGB(0, 128, 128), RGB(128, 0, 128), RGB(140, 110, 0)};
constexpr COLORREF kTintOutline[3] = {RGB(0, 8, 8), RGB(8, 0, 8), RGB(8, 8, 0)};
constexpr COLORREF kTintSplit[3] = {RGB(0, 190, 190), RGB(190, 0, 190), RGB(190, 190, 0)};
constexpr COLORREF kButtonFace[3] = {RGB(0, 150, 150), RGB(150, 0, 150), RGB(150, 150, 0)};
constexpr COLORREF kButtonLight[3] = {RGB(0, 180, 180), RGB(180, 0, 180), RGB(180, 180, 0)};

void SetLook(CPropertiesDlg& dlg, bool coloured)
{
    dlg.m_colorOn = coloured;
    dlg.m_colorPainted = coloured;  // no transition
}

// The half of a split cell where a value stands (client coordinates).
CRect HalfArea(DialogDriver& d, int cell, int column)
{
    const CPoint o = d.CellOrigin(cell);
    const int hm = d.dlg.m_rowHeight / 2 - 1;
    const int top = column == 0 ? o.y + 1 : o.y + hm + 2;
    const int bottom = column == 0 ? o.y + hm : o.y + d.dlg.m_rowHeight - 2;
    CRect r(o.x + d.dlg.m_cellIndent + 8, top, o.x + d.dlg.m_cellWidth - 7, bottom);
    r.OffsetRect(d.dlg.m_tableRect.x, d.dlg.m_tableRect.y);
    return r;
}

CRect CellArea(DialogDriver& d, int cell)
{
    const CPoint o = d.CellOrigin(cell);
    CRect r(o.x + d.dlg.m_cellIndent + 8, o.y + 1, o.x + d.dlg.m_cellWidth - 4, o.y + d.dlg.m_rowHeight - 2);
    r.OffsetRect(d.dlg.m_tableRect.x, d.dlg.m_tableRect.y);
    return r;
}

int TableTextWidth(CPropertiesDlg& dlg, const std::string& text)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&dlg.m_fontTable);
    return dc.GetTextExtent(CString(text)).cx;
}

// The ink of a text is about as wide as the text after its sign blank, and
// stands where the table centres its values.
void ExpectTextInArea(DialogDriver& d, const CRect& area, COLORREF colour, COLORREF ground, const std::string& text)
{
    const CRect ink = BoxWhere(d, area, [&](COLORREF c) { return IsInk(c, colour, ground); });
    ASSERT_FALSE(ink.IsRectEmpty()) << "no ink of \"" << text << "\"";
    const size_t lead = text.find_first_not_of(' ');
    const int width = TableTextWidth(d.dlg, text);
    const int blanks = TableTextWidth(d.dlg, text.substr(0, lead));
    const int inked = TableTextWidth(d.dlg, text.substr(lead));
    EXPECT_NEAR(ink.Width(), inked, 3) << text;
    const int cellLeft = area.left - 8 - d.dlg.m_cellIndent;
    const int a = d.dlg.m_cellIndent - 2;
    const int textLeft = cellLeft + a + (d.dlg.m_cellWidth - width - a) / 2 + 1;
    EXPECT_NEAR(ink.left, textLeft + blanks, 2) << text;
}

bool NoInk(DialogDriver& d, const CRect& area, COLORREF colour, COLORREF ground)
{
    return BoxWhere(d, area, [&](COLORREF c) { return IsInk(c, colour, ground); }).IsRectEmpty();
}

TEST(ResultTable, BackgroundsOfBothLooks)
{
    for (bool coloured : {false, true}) {
        SCOPED_TRACE(coloured ? "coloured look" : "grey look");
        DialogDriver d;
        d.Run({[&] {
                   SetLook(d.dlg, coloured);
                   d.InvalidateTable();
               },
               [&] {
                   const int cw = d.dlg.m_cellWidth;
                   const int rh = d.dlg.m_rowHeight;
                   const int hm = rh / 2 - 1;
                   const int indent = d.dlg.m_cellIndent;
                   for (int cell : {3, 10, 18, 19, 20}) {
                       SCOPED_TRACE("cell " + std::to_string(cell));
                       const int g = cell / 7;
                       const CPoint o = d.CellOrigin(cell);
                       const COLORREF fill = coloured ? kTintFill[g] : kGreyFill;
                       const COLORREF outline = coloured ? kTintOutline[g] : kBlack;
                       EXPECT_EQ(d.TablePixel(o.x + cw - 12, o.y + 3), fill);
                       EXPECT_EQ(d.TablePixel(o.x, o.y + rh / 2), outline);
                       EXPECT_EQ(d.TablePixel(o.x + cw - 3, o.y + rh / 2), outline);
                       EXPECT_EQ(d.TablePixel(o.x + cw - 2, o.y + rh / 2), kTableGround);
                       // The button: none in the grey look; face, light edge above
                       // and left, dark edge just outside the face in the coloured.
                       const int right = o.x + indent + 2;
                       const int bottom = o.y + indent + 3;
                       EXPECT_EQ(d.TablePixel(o.x + 3, o.y + 5), coloured ? kButtonFace[g] : fill);
                       if (coloured) {
                           EXPECT_EQ(d.TablePixel(o.x + 2, o.y + 6), kButtonLight[g]);
                           EXPECT_EQ(d.TablePixel(o.x + 6, o.y + 3), kButtonLight[g]);
                           EXPECT_EQ(d.TablePixel(right - 1, o.y + 6), kButtonFace[g]);
                           EXPECT_EQ(d.TablePixel(right, o.y + 6), kBlack);
                           EXPECT_EQ(d.TablePixel(o.x + 6, bottom), kBlack);
                       }
                       if (cell == 19)
                           continue;
                       // The split line, one pixel lower in the coloured look,
                       // its end point left out.
                       const int line = coloured ? o.y + hm + 1 : o.y + hm;
                       const COLORREF split = coloured ? kTintSplit[g] : RGB(200, 200, 200);
                       EXPECT_EQ(d.TablePixel(o.x + indent + 7, line), split);
                       EXPECT_EQ(d.TablePixel(o.x + cw - 8, line), split);
                       EXPECT_EQ(d.TablePixel(o.x + cw - 7, line), fill);
                       EXPECT_EQ(d.TablePixel(o.x + indent + 6, line), fill);
                       EXPECT_EQ(d.TablePixel(o.x + cw / 2, coloured ? line - 1 : line + 1), fill);
                   }
                   // Legend and note texts in their colours; no values yet.
                   const COLORREF note = coloured ? kYellow : kBlack;
                   const COLORREF fill2 = coloured ? kTintFill[2] : kGreyFill;
                   EXPECT_FALSE(NoInk(d, HalfArea(d, 19, 0), note, fill2));
                   EXPECT_FALSE(NoInk(d, HalfArea(d, 19, 1), note, fill2));
                   EXPECT_FALSE(NoInk(d, HalfArea(d, 20, 0), note, fill2));
                   EXPECT_FALSE(NoInk(d, HalfArea(d, 20, 1), kWhite, fill2));
                   const COLORREF fill0 = coloured ? kTintFill[0] : kGreyFill;
                   EXPECT_TRUE(NoInk(d, HalfArea(d, 3, 1), kWhite, fill0));
                   EXPECT_TRUE(NoInk(d, CellArea(d, 1), kWhite, fill0));
               }});
    }
}

struct RegionRow {
    const char* name;
    int mode;
    const char* first;
    const char* second;
    int region;
    bool water;         // upper halves drawn
    bool steam;         // lower halves drawn
    const char* xWord;  // the X cell's word, or nullptr for a number
};

const RegionRow kRegionRows[] = {
    {"two-phase p,h 10 bar 2000 kJ/kg", ModePH, "10", "2000", RegionTwoPhase, true, true, nullptr},
    {"liquid p,t 10 bar 100 °C", ModePT, "10", "100", RegionWater, true, false, nullptr},
    {"steam p,t 10 bar 300 °C", ModePT, "10", "300", RegionSteam, false, true, nullptr},
    {"saturation line ts 100 °C", ModeTs, "100", "", RegionSaturationLine, true, true, "Линия насыщения"},
    {"supercritical p,t 300 bar 400 °C", ModePT, "300", "400", Supercritical, false, true, "Закритика"},
};

TEST(ResultTable, ValuesOfEachDisplayRegion)
{
    for (const RegionRow& row : kRegionRows) {
        SCOPED_TRACE(row.name);
        DialogDriver d;
        d.Run({[&] { d.Calculate(row.mode, row.first, row.second); },
               [&] {
                   CPropertiesDlg& dlg = d.dlg;
                   ASSERT_EQ(dlg.m_calc.m_displayRegion, row.region);
                   for (int cell = 3; cell <= 16; ++cell) {
                       SCOPED_TRACE("cell " + std::to_string(cell));
                       for (int column : {0, 1}) {
                           const bool drawn = column == 0 ? row.water : row.steam;
                           const std::string text = CellText(dlg.m_calc, column, cell, false);
                           const CRect area = HalfArea(d, cell, column);
                           const COLORREF ink = column == 0 ? kBlack : kWhite;
                           if (drawn && !text.empty()) {
                               ExpectTextInArea(d, area, ink, kGreyFill, text);
                               EXPECT_EQ(dlg.m_cellText[column][cell],
                                         dlg.m_calc.FormatSignificant(dlg.m_calc.m_shown[column][cell], false));
                           } else {
                               EXPECT_TRUE(NoInk(d, area, ink, kGreyFill));
                               EXPECT_TRUE(dlg.m_cellText[column][cell].empty());
                           }
                       }
                   }
                   const std::string x = SummaryText(dlg.m_calc, 0, false);
                   if (row.xWord) {
                       EXPECT_EQ(x, row.xWord);
                   }
                   for (int cell : {0, 1, 2, 17}) {
                       SCOPED_TRACE("summary cell " + std::to_string(cell));
                       const std::string text = SummaryText(dlg.m_calc, SummaryIndexOfRow(cell), false);
                       if (text.empty())
                           EXPECT_TRUE(NoInk(d, CellArea(d, cell), kWhite, kGreyFill));
                       else
                           ExpectTextInArea(d, CellArea(d, cell), kWhite, kGreyFill, text);
                   }
               }});
    }
}

TEST(ResultTable, ColouredLookDrawsWaterInTheColumnTint)
{
    DialogDriver d;
    d.Run({[&] {
               SetLook(d.dlg, true);
               d.Calculate(ModePH, "10", "2000");
           },
           [&] {
               const COLORREF water[3] = {RGB(0, 255, 255), RGB(255, 100, 255), RGB(255, 255, 0)};
               for (int cell : {3, 10, 16}) {
                   SCOPED_TRACE("cell " + std::to_string(cell));
                   const COLORREF fill = kTintFill[cell / 7];
                   ExpectTextInArea(d, HalfArea(d, cell, 0), water[cell / 7], fill,
                                    CellText(d.dlg.m_calc, 0, cell, false));
                   ExpectTextInArea(d, HalfArea(d, cell, 1), kWhite, fill, CellText(d.dlg.m_calc, 1, cell, false));
               }
           }});
}

// A selection made as the mouse makes it: the column's row and a pending copy.
void Select(DialogDriver& d, int column, int cell)
{
    for (int& r : d.dlg.m_selectedRow)
        r = -1;
    d.dlg.m_selectedRow[column] = cell;
    d.dlg.m_selectionPaint = 0;
    d.InvalidateTable();
}

bool Framed(DialogDriver& d, POINT origin)
{
    const CSize size = d.dlg.m_valueFrameSize;
    CRect frame(origin.x, origin.y, origin.x + size.cx + 1, origin.y + size.cy + 1);
    frame.OffsetRect(d.dlg.m_tableRect.x, d.dlg.m_tableRect.y);
    return d.Pixel(frame.left, frame.top) == kYellow && d.Pixel(frame.right - 1, frame.bottom - 1) == kYellow;
}

TEST(ResultTable, SelectedValueIsFramedAndCopiedOnceAtFullPrecision)
{
    DialogDriver d;
    std::string copied, copiedSmall;
    d.Run({[&] { d.Calculate(ModePH, "10", "2000"); }, [&] { Select(d, 1, RowEnthalpy); },
           [&] {
               copied = ClipboardText().str();
               EXPECT_EQ(copied, CellText(d.dlg.m_calc, 1, RowEnthalpy, true));
               EXPECT_TRUE(Framed(d, d.dlg.m_steamOrigin[RowEnthalpy]));
               EXPECT_EQ(d.dlg.m_selectionPaint, -1);
               // Once only: a later paint frames it again but copies nothing.
               d.dlg.CopyToClipboard("marker");
               d.InvalidateTable();
           },
           [&] {
               EXPECT_EQ(ClipboardText(), "marker");
               EXPECT_TRUE(Framed(d, d.dlg.m_steamOrigin[RowEnthalpy]));
               Select(d, 0, RowSpecificVolume);
           },
           [&] { copiedSmall = ClipboardText().str(); }});
    // A blank sign, the unrounded 19-character digit string of the saturated
    // steam's enthalpy at 10 bar (about 2777 kJ/kg).
    ASSERT_EQ(copied.size(), 20u);
    EXPECT_EQ(copied[0], ' ');
    EXPECT_EQ(copied.substr(1, 3), "277");
    EXPECT_EQ(copied[5], '.');
    // A value below 1: the mantissa's digits and the zero count.
    ASSERT_EQ(copiedSmall.size(), 23u) << copiedSmall;
    EXPECT_EQ(copiedSmall.substr(0, 4), " 1.1");
    EXPECT_EQ(copiedSmall.substr(20), "e-3");
}

TEST(ResultTable, CopiesOnlyATextThatIsThere)
{
    struct Row {
        const char* name;
        int mode;
        const char* first;
        const char* second;
        int column;
        int cell;
        const char* copied;  // nullptr: the clipboard keeps what it had
        bool framed;
    };
    const Row rows[] = {
        {"steam half of a liquid state", ModePT, "10", "100", 1, RowEnthalpy, nullptr, false},
        {"R of a liquid state", ModePT, "10", "100", 2, RowLatentHeat, nullptr, false},
        {"X on the saturation line", ModeTs, "100", "", 2, RowRelEnthalpy, "Линия насыщения", false},
        {"X of a supercritical state", ModePT, "300", "400", 2, RowRelEnthalpy, "Закритика", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DialogDriver d;
        d.Run({[&] {
                   d.Calculate(row.mode, row.first, row.second);
                   d.dlg.CopyToClipboard("marker");
               },
               [&] { Select(d, row.column, row.cell); },
               [&] {
                   EXPECT_EQ(ClipboardText(), row.copied ? row.copied : "marker");
                   EXPECT_EQ(d.dlg.m_selectionPaint, -1);
                   const POINT origin = row.column == 0   ? d.dlg.m_waterOrigin[row.cell]
                                        : row.column == 1 ? d.dlg.m_steamOrigin[row.cell]
                                                          : d.dlg.m_summaryOrigin[row.cell];
                   EXPECT_EQ(Framed(d, origin), row.framed);
               }});
    }
}

TEST(ResultTable, ClickOnAnEmptyHalfLeavesNoCopyPending)
{
    DialogDriver d;
    d.Run({[&] {
               d.Calculate(ModePT, "10", "100");
               d.dlg.CopyToClipboard("marker");
           },
           [&] { Select(d, 1, RowEnthalpy); },
           // A later state fills that half; its paints must not copy the old click.
           [&] { d.Calculate(ModePH, "10", "2000"); }, [&] { d.InvalidateTable(); },
           [&] {
               EXPECT_TRUE(Framed(d, d.dlg.m_steamOrigin[RowEnthalpy]));
               EXPECT_EQ(ClipboardText(), "marker");
           }});
}

}  // namespace
