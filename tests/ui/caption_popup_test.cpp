// The caption popup of a pressed symbol button (its box beside the cell, the
// gradient's start colour in both looks, the fraction bar of a unit), the unit
// typesetter's widths and raised characters, the yellow dashes of the
// selection frame and the banded gradient fill.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "tests/ui/canvas.h"
#include "tests/ui/dialog_driver.h"
#include "units/UnitTables.h"
#include "view/GradientFill.h"

static void PrintTo(const CRect& r, std::ostream* os)
{
    *os << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kBackground = RGB(10, 20, 30);

// Start colours of the popup's gradient: the grey look, and the coloured look
// by column.
constexpr COLORREF kGreyStart = RGB(140, 145, 140);
constexpr COLORREF kColumnStart[3] = {RGB(140, 160, 160), RGB(160, 140, 160), RGB(160, 160, 140)};

// Each component moved by n, limited to 0..255.
COLORREF Stepped(COLORREF c, int n)
{
    auto up = [n](int v) { return std::clamp(v + n, 0, 255); };
    return RGB(up(GetRValue(c)), up(GetGValue(c)), up(GetBValue(c)));
}

// A memory context of its own with one of the dialog's fonts selected.
struct Measure {
    CDC dc;
    explicit Measure(CFont& font)
    {
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&font);
    }
    CSize Of(const std::string& text) const { return dc.GetTextExtent(CString(text)); }
};

// Topmost and bottommost rows with ink (anything but white) in the columns
// [x0, x1) of a white canvas; top > bottom when there is none.
struct InkRows {
    int top;
    int bottom;
};

InkRows InkIn(const Canvas& c, int x0, int x1)
{
    InkRows ink{c.height, -1};
    for (int y = 0; y < c.height; ++y)
        for (int x = x0; x < x1; ++x)
            if (c.At(x, y) != kWhite) {
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

bool HasInk(const Canvas& c)
{
    const InkRows ink = InkIn(c, 0, c.width);
    return ink.top <= ink.bottom;
}

// ---- The popup in the running dialog ----

// The table's pixels, in table coordinates.
struct TablePicture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

// What the window shows at the table's place.
TablePicture ScreenTable(DialogDriver& d)
{
    const LayoutBox& t = d.dlg.m_tableRect;
    CClientDC dc(&d.dlg);
    TablePicture p{t.w, t.h, {}};
    for (int y = 0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x)
            p.pixels.push_back(dc.GetPixel(t.x + x, t.y + y));
    return p;
}

// The same table composed again without the popup, the pressed symbol
// included: what the popup was drawn over.
TablePicture TableUnderPopup(CPropertiesDlg& dlg)
{
    dlg.ComposeTable();
    const CDC* dc = dlg.m_memDC[0].get();
    TablePicture p{dlg.m_tableRect.w, dlg.m_tableRect.h, {}};
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            p.pixels.push_back(dc->GetPixel(x, y));
    return p;
}

// Bounding box (right and bottom exclusive) of the pixels that differ.
CRect DifferenceBox(const TablePicture& a, const TablePicture& b)
{
    CRect box(a.width, a.height, 0, 0);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.At(x, y) != b.At(x, y)) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box;
}

// A pressed property with its name lines, and what the typesetter adds to the
// plain width of its SI numerator and denominator (worked out by hand).
struct PopupCase {
    const char* name;
    int row;
    const char* line1;
    const char* line2;
    int numeratorShift;
    int denominatorShift;
};

// Where the popup of a case must stand, from the layout members and the
// name and unit widths measured here.
struct PopupPlace {
    CRect box;
    int h1;  // height of a name line
    int tw;  // width of the name block
    int fw;  // width of the unit column
};

PopupPlace ExpectedPlace(CPropertiesDlg& dlg, const PopupCase& c)
{
    Measure names(dlg.m_fontTimes14);
    Measure letters(dlg.m_fontTimes15);
    const CSize e1 = names.Of(c.line1);
    const int tw = std::max(e1.cx, names.Of(c.line2).cx);
    const std::string num(kUnitNumerators[UnitSI][static_cast<size_t>(c.row)]);
    const std::string den(kUnitDenominators[UnitSI][static_cast<size_t>(c.row)]);
    const int wn = num.empty() ? 0 : letters.Of(num).cx + c.numeratorShift;
    const int wd = den.empty() ? 0 : letters.Of(den).cx + c.denominatorShift;
    const int fw = std::max(wn, wd);
    const int bw = tw + fw + 4 + 20;
    const int h1 = e1.cy;
    const int x0 = (c.row / 7) * dlg.m_cellWidth;
    const int y0 = (c.row % 7) * dlg.m_rowHeight;
    const bool rightOfButton = c.row / 7 < 2;
    const bool topRow = c.row % 7 == 0;
    const int left = rightOfButton ? x0 + dlg.m_cellIndent + 4 : x0 - 4 - bw;
    const int top = topRow ? y0 + dlg.m_cellIndent + 2 : y0 - 2 * h1 - 2;
    const int bottom = topRow ? y0 + dlg.m_cellIndent + 2 * h1 + 12 : y0 + 10;
    return {CRect(left, top, left + bw, bottom), h1, tw, fw};
}

// Holds the symbol button of a row in a look, with no change of look pending.
void Press(DialogDriver& d, int row, int look)
{
    d.dlg.m_colorOn = look;
    d.dlg.m_colorPainted = look;
    d.dlg.m_hotRow = row;
    d.InvalidateTable();
}

// A top-row cell and another row in each column; one-line and two-line names.
const PopupCase kPlacementCases[] = {
    {"X: first column, top row, no unit", RowRelEnthalpy, "Относительная энтальпия", "", 0, 0},
    {"H: first column, lower row", RowEnthalpy, "Энтальпия,", "", 0, 0},
    // "кг.оС": "." +1, "о" +1, "С" after a special character +2.
    {"S: second column, top row", RowEntropy, "Энтропия,", "", 0, 4},
    // "м.оС" as "кг.оС".
    {"λ: second column, two lines", RowConductivity, "Коэффициент тепло-", "проводности,", 0, 4},
    {"W: third column, top row", RowSoundSpeed, "Скорость звука,", "", 0, 0},
    // "1": +1, then −4 after the digit; "оС": "о" +1, "С" +2.
    {"β: third column, two lines", RowExpansion, "Температурный коэффициент", "объемного расширения,", -3, 3},
};

TEST(CaptionPopup, BoxStandsBesideThePressedButtonWithTheLooksStartColour)
{
    DialogDriver d;
    std::vector<std::function<void()>> steps;
    for (const PopupCase& c : kPlacementCases) {
        for (int look : {0, 1}) {
            steps.push_back([&d, &c, look] { Press(d, c.row, look); });
            steps.push_back([&d, &c, look] {
                SCOPED_TRACE(std::string(c.name) + (look ? ", coloured look" : ", grey look"));
                const PopupPlace want = ExpectedPlace(d.dlg, c);
                const TablePicture shown = ScreenTable(d);
                const CRect box = DifferenceBox(shown, TableUnderPopup(d.dlg));
                EXPECT_EQ(box, want.box);
                // The first 2-pixel band has the start colour, the next is 4 lighter.
                const COLORREF start = look ? kColumnStart[c.row / 7] : kGreyStart;
                const int x = want.box.CenterPoint().x;
                EXPECT_EQ(shown.At(x, want.box.top), start);
                EXPECT_EQ(shown.At(x, want.box.top + 1), start);
                EXPECT_EQ(shown.At(x, want.box.top + 2), Stepped(start, 4));
            });
        }
    }
    d.Run(steps);
}

// Whether every pixel of row y in [x0, x1) is black.
bool BlackAcross(const TablePicture& p, int y, int x0, int x1)
{
    for (int x = x0; x < x1; ++x)
        if (p.At(x, y) != kBlack)
            return false;
    return true;
}

TEST(CaptionPopup, FractionBarOnlyUnderAUnitWithADenominator)
{
    struct BarCase {
        PopupCase popup;
        bool bar;
    };
    const BarCase cases[] = {
        {{"H in SI: кДж over кг", RowEnthalpy, "Энтальпия,", "", 0, 0}, true},
        {{"P in SI: бар on one line", RowPressure, "Давление,", "", 0, 0}, false},
        {{"X: no unit at all", RowRelEnthalpy, "Относительная энтальпия", "", 0, 0}, false},
    };
    DialogDriver d;
    std::vector<std::function<void()>> steps;
    for (const BarCase& c : cases) {
        steps.push_back([&d, &c] { Press(d, c.popup.row, 1); });
        steps.push_back([&d, &c] {
            SCOPED_TRACE(c.popup.name);
            const PopupPlace p = ExpectedPlace(d.dlg, c.popup);
            const TablePicture shown = ScreenTable(d);
            // The text block is centred in the box, 10 pixels in from its left
            // edge; the unit column begins 4 pixels after the names. The bar
            // runs from one pixel before the column to its end, on the row
            // below the numerator (which is a name line high).
            const int fx = p.box.left + 10 + p.tw + 4;
            const int x0 = fx - 1;
            const int x1 = fx + p.fw;
            const int barY = p.box.top + 2 + p.h1 + 5;
            if (c.bar) {
                EXPECT_TRUE(BlackAcross(shown, barY, x0, x1));
                EXPECT_NE(shown.At(x0 - 1, barY), kBlack);
                EXPECT_NE(shown.At(x1, barY), kBlack);
                EXPECT_FALSE(BlackAcross(shown, barY - 1, x0, x1));
                EXPECT_FALSE(BlackAcross(shown, barY + 1, x0, x1));
            } else {
                for (int y = p.box.top; y < p.box.bottom; ++y) {
                    SCOPED_TRACE("row " + std::to_string(y));
                    EXPECT_FALSE(BlackAcross(shown, y, x0, x1));
                }
            }
        });
    }
    d.Run(steps);
}

// ---- The unit typesetter ----

TEST(UnitLabel, WidthIsThePlainWidthPlusTheShiftsOfSpecialCharacters)
{
    CPropertiesDlg dlg;
    Measure plain(dlg.m_fontTimes15);
    Canvas canvas(80, 40, kWhite);
    canvas.dc.SelectObject(&dlg.m_fontTimes14);
    struct Case {
        const char* label;
        int shift;  // added to the width of the whole label in the letters' font
    };
    const Case cases[] = {
        {"м3", -3},       // "3": +1 before it, −4 after it
        {"кг.оС", 4},     // ".": +1, "о": +1, "С" after a special character: +2
        {"1", -3},        // a lone digit: +1 −4, nothing follows it
        {"оС", 3},        // a leading "о": +1, then "С": +2
        {"ft.hr.оF", 7},  // ".": +1, "h": +2, ".": +1, "о": +1, "F": +2
        {"10", -1},       // "1": +1 −4; "0" is plain and follows a special character: +2
        {"кДж", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const int W = plain.Of(c.label).cx;
        EXPECT_EQ(dlg.DrawUnitLabel(&canvas.dc, CString(c.label), 7, 9, false), W + c.shift);
    }
    // Measuring draws nothing.
    EXPECT_FALSE(HasInk(canvas));
}

// One piece of a typeset label: a character in the caller's font (0) or the
// 12- or 15-pixel face, at the width of the base string before it plus the
// shift b, raised by rise pixels.
struct Piece {
    const char* text;
    int font;
    const char* before;
    int b;
    int rise;
};

TEST(UnitLabel, EachCharacterStandsWhereTheShiftsPutIt)
{
    struct Case {
        const char* label;
        std::vector<Piece> pieces;
    };
    const Case cases[] = {
        {"м3", {{"м", 15, "", 0, 0}, {"3", 12, "м", 1, 1}}},
        {"кг.оС",
         {{"к", 15, "", 0, 0},
          {"г", 15, "к", 0, 0},
          {".", 0, "кг", 1, 2},
          {"о", 12, "кг ", 2, 2},
          {"С", 15, "кг  ", 4, 0}}},
        {"1", {{"1", 12, "", 1, 1}}},
        {"оС", {{"о", 12, "", 1, 2}, {"С", 15, " ", 3, 0}}},
    };
    CPropertiesDlg dlg;
    Measure plain(dlg.m_fontTimes15);
    const int x = 5;
    const int y = 8;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Canvas typeset(70, 30, kWhite);
        typeset.dc.SelectObject(&dlg.m_fontTimes14);
        dlg.DrawUnitLabel(&typeset.dc, CString(c.label), x, y, true);
        Canvas pieces(70, 30, kWhite);
        pieces.dc.SetBkMode(TRANSPARENT);
        pieces.dc.SetTextColor(kBlack);
        for (const Piece& p : c.pieces) {
            pieces.dc.SelectObject(p.font == 12   ? &dlg.m_fontTimes12
                                   : p.font == 15 ? &dlg.m_fontTimes15
                                                  : &dlg.m_fontTimes14);
            pieces.dc.TextOut(x + plain.Of(p.before).cx + p.b, y - p.rise, CString(p.text));
        }
        int differing = 0;
        for (int yy = 0; yy < typeset.height; ++yy)
            for (int xx = 0; xx < typeset.width; ++xx)
                differing += typeset.At(xx, yy) != pieces.At(xx, yy);
        EXPECT_EQ(differing, 0);
        EXPECT_TRUE(HasInk(pieces));
    }
}

TEST(UnitLabel, DigitsAndDegreeSignStandRaisedAboveTheLetters)
{
    CPropertiesDlg dlg;
    Measure plain(dlg.m_fontTimes15);
    const int x = 4;
    const int y = 12;
    struct Case {
        const char* name;
        const char* label;
        int letters;     // the letters' columns end here (from x)
        int raisedFrom;  // the raised character's columns start here (from x)
        int raisedTo;
    };
    const int m = plain.Of("м").cx;
    const int kg = plain.Of("кг").cx;
    const int kgBlank = plain.Of("кг ").cx;
    const int kgBlanks = plain.Of("кг  ").cx;
    const Case cases[] = {
        {"exponent 3 of м3", "м3", m, m + 1, m + 12},  // a small digit is narrower than 11 pixels
        // The degree sign stands one blank after "кг", shifted by the dot and itself.
        {"degree sign of кг.оС", "кг.оС", kg, kgBlank + 2, kgBlanks + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(80, 40, kWhite);
        canvas.dc.SelectObject(&dlg.m_fontTimes14);
        dlg.DrawUnitLabel(&canvas.dc, CString(c.label), x, y, true);
        const InkRows letters = InkIn(canvas, x, x + c.letters);
        const InkRows raised = InkIn(canvas, x + c.raisedFrom, x + c.raisedTo);
        ASSERT_LE(letters.top, letters.bottom);
        ASSERT_LE(raised.top, raised.bottom);
        EXPECT_LT(raised.top, letters.top);
        EXPECT_LT(raised.bottom, letters.bottom);
    }
}

TEST(UnitLabel, DotBetweenFactorsIsDrawnInTheCallersFont)
{
    CPropertiesDlg dlg;
    Measure plain(dlg.m_fontTimes15);
    const int x = 4;
    const int y = 6;
    // Everything drawn in the label's own fonts ends within the 15-pixel line;
    // below it only a dot in a larger font can show.
    const int below = y + 15;
    auto inkBelow = [&](const Canvas& c) {
        std::string rows;
        for (int yy = below; yy < c.height; ++yy)
            for (int xx = 0; xx < c.width; ++xx)
                rows += c.At(xx, yy) == kWhite ? '.' : '#';
        return rows;
    };
    Canvas large(80, 50, kWhite);
    large.dc.SelectObject(&dlg.m_fontTimes30);
    dlg.DrawUnitLabel(&large.dc, CString("кг.оС"), x, y, true);
    // A lone "." in that font, one pixel right of "кг" and two pixels up.
    Canvas dot(80, 50, kWhite);
    dot.dc.SelectObject(&dlg.m_fontTimes30);
    dot.dc.SetBkMode(TRANSPARENT);
    dot.dc.SetTextColor(kBlack);
    dot.dc.TextOut(x + plain.Of("кг").cx + 1, y - 2, CString("."));
    ASSERT_NE(inkBelow(dot).find('#'), std::string::npos);
    EXPECT_EQ(inkBelow(large), inkBelow(dot));

    Canvas popupFont(80, 50, kWhite);
    popupFont.dc.SelectObject(&dlg.m_fontTimes14);
    dlg.DrawUnitLabel(&popupFont.dc, CString("кг.оС"), x, y, true);
    EXPECT_EQ(inkBelow(popupFont).find('#'), std::string::npos);
}

// ---- The selection frame ----

TEST(SelectionFrame, DashesOfThreeWithGapsOfTwoMayRunPastTheCorner)
{
    struct FrameCase {
        const char* name;
        int x, y, w, h;
        std::vector<std::string> picture;  // '#' yellow, '.' untouched
    };
    const FrameCase cases[] = {
        {"top and bottom dashes run 2 past the right corner",
         1,
         1,
         10,
         7,
         {
             "................",
             ".###..###..###..",
             ".#.........#....",
             ".#.........#....",
             "................",
             "................",
             ".#.........#....",
             ".#.........#....",
             ".###..###..###..",
             "................",
             "................",
         }},
        {"side dashes run 2 past the bottom corner",
         1,
         1,
         8,
         5,
         {
             ".............",
             ".###..####...",
             ".#.......#...",
             ".#.......#...",
             ".............",
             ".............",
             ".###..####...",
             ".#.......#...",
             ".#.......#...",
             ".............",
         }},
    };
    DialogDriver d;
    d.Run({[&] {
        CDC* dc = d.dlg.m_memDC[0].get();
        for (const FrameCase& c : cases) {
            SCOPED_TRACE(c.name);
            const int width = static_cast<int>(c.picture[0].size());
            const int height = static_cast<int>(c.picture.size());
            CBitmap bitmap;
            bitmap.CreateCompatibleBitmap(dc, width, height);
            CBitmap* old = dc->SelectObject(&bitmap);
            dc->FillSolidRect(0, 0, width, height, kBackground);
            d.dlg.DrawDashedFrame(c.x, c.y, c.w, c.h);
            std::vector<std::string> drawn;
            for (int y = 0; y < height; ++y) {
                std::string row;
                for (int x = 0; x < width; ++x) {
                    const COLORREF p = dc->GetPixel(x, y);
                    row += p == kYellow ? '#' : p == kBackground ? '.' : '?';
                }
                drawn.push_back(row);
            }
            dc->SelectObject(old);
            EXPECT_EQ(drawn, c.picture);
        }
    }});
}

// ---- The gradient fill ----

TEST(GradientFill, BandsStepByDeltaWithinTheRoundedRectangleOnly)
{
    struct FillCase {
        const char* name;
        int direction;
        CRect rect;
        int step, delta;
        COLORREF start;
        int ellipse;
    };
    const FillCase cases[] = {
        {"popup: 2-pixel bands, 4 lighter, corners 15", 2, CRect(3, 2, 43, 32), 2, 4, RGB(140, 145, 140), 15},
        {"darker bands from top clamp at 0", -2, CRect(2, 4, 30, 28), 3, 30, RGB(100, 60, 20), 8},
        {"1-pixel bands from left clamp at 255, plain corners", 1, CRect(1, 1, 36, 20), 1, 5, RGB(230, 200, 90), 0},
        {"darker bands from left", -1, CRect(5, 3, 45, 33), 4, 9, RGB(200, 120, 60), 11},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(50, 36, kBackground);
        FillGradientRoundRect(c.direction, &canvas.dc, c.rect.left, c.rect.top, c.rect.right, c.rect.bottom, c.step,
                              c.delta, GetRValue(c.start), GetGValue(c.start), GetBValue(c.start), c.ellipse,
                              c.ellipse);
        CRgn inside;
        inside.CreateRoundRectRgn(c.rect.left, c.rect.top, c.rect.right, c.rect.bottom, c.ellipse, c.ellipse);
        const int d = c.direction > 0 ? c.delta : -c.delta;
        int wrong = 0;
        for (int y = 0; y < canvas.height; ++y) {
            for (int x = 0; x < canvas.width; ++x) {
                const int band = std::abs(c.direction) == 2 ? (y - c.rect.top) / c.step : (x - c.rect.left) / c.step;
                const COLORREF want = inside.PtInRegion(x, y) ? Stepped(c.start, band * d) : kBackground;
                if (canvas.At(x, y) != want && ++wrong <= 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << canvas.At(x, y) << " not "
                                  << want;
            }
        }
        EXPECT_EQ(wrong, 0);
        // A rounded corner leaves the corner pixel alone; a plain one fills it.
        EXPECT_EQ(canvas.At(c.rect.left, c.rect.top) == kBackground, c.ellipse > 0);
        EXPECT_EQ(canvas.At(c.rect.right - 1, c.rect.bottom - 1) == kBackground, c.ellipse > 0);
    }
}

}  // namespace
