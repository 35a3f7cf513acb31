// One paint of the result table: the background of the current look, the
// symbols, the selection frame with the one-time copy of its full-precision
// text, and the values; composed in the working table bitmap.
#include "app/PropertiesDlg.h"
#include "calculation/TableTexts.h"
#include "view/TableCells.h"

namespace {

// Two characters per row; the lower-case letters are drawn in the symbol
// face, where they are ρ, λ, ν, μ, σ and β.
constexpr const char* kSymbols = "X P T H r V U S CvCpl n m PrW s b R ";

enum class SymbolFont { Courier15, Symbol17, Symbol19 };

struct SymbolPlace {
    SymbolFont font;
    int dx;
    int dy;
};

constexpr SymbolPlace kSymbolPlaces[kShownRows] = {
    {SymbolFont::Courier15, 6, 4},  // X
    {SymbolFont::Courier15, 6, 4},  // P
    {SymbolFont::Courier15, 6, 4},  // T
    {SymbolFont::Courier15, 6, 4},  // H
    {SymbolFont::Symbol17, 6, 1},   // ρ
    {SymbolFont::Courier15, 6, 4},  // V
    {SymbolFont::Courier15, 6, 4},  // U
    {SymbolFont::Courier15, 6, 4},  // S
    {SymbolFont::Courier15, 2, 4},  // Cv
    {SymbolFont::Courier15, 2, 4},  // Cp
    {SymbolFont::Symbol17, 5, 2},   // λ
    {SymbolFont::Symbol19, 6, 1},   // ν
    {SymbolFont::Symbol17, 5, 1},   // μ
    {SymbolFont::Courier15, 2, 4},  // Pr
    {SymbolFont::Courier15, 6, 4},  // W
    {SymbolFont::Symbol17, 5, 2},   // σ
    {SymbolFont::Symbol17, 6, 2},   // β
    {SymbolFont::Courier15, 6, 4},  // R
};

}  // namespace

// Leaves the finished table in m_tableBmp[TableWorking], selected into m_memDC[DcTable].
void CPropertiesDlg::ComposeTable()
{
    CDC* dc = m_memDC[DcTable].get();
    CDC* look = m_memDC[DcSource].get();
    dc->SelectObject(m_tableBmp[TableWorking].get());
    CBitmap* oldLook = look->SelectObject(m_tableBmp[m_colorOn ? TableColoured : TableGrey].get());
    dc->BitBlt(0, 0, m_tableFrame.w, m_tableFrame.h, look, 0, 0, SRCCOPY);
    look->SelectObject(oldLook);
    if (m_textsOfEvaluation != m_calc.m_evaluations) {
        for (auto& column : m_cellText)
            for (std::string& text : column)
                text.clear();
        m_textsOfEvaluation = m_calc.m_evaluations;
    }
    DrawTableSymbols(dc);
    DrawSelection();
    if (m_resultState == ResultShown)
        DrawValues(dc);
}

void CPropertiesDlg::DrawTableSymbols(CDC* dc)
{
    CFont* fonts[] = {&m_fontCourier15, &m_fontSymbol17, &m_fontSymbol19};
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    const COLORREF oldColor = dc->GetTextColor();
    for (int i = 0; i < kShownRows; ++i) {
        const SymbolPlace& place = kSymbolPlaces[i];
        m_pOldFont = dc->SelectObject(fonts[static_cast<int>(place.font)]);
        const int pressed = i == m_hotRow ? 1 : 0;
        const int X = m_tableOriginX + CellColumn(i) * m_cellWidth + place.dx + pressed;
        const int Y = m_tableOriginY + CellRow(i) * m_rowHeight + place.dy + pressed;
        const char* symbol = kSymbols + 2 * i;
        const CellLook look = LookOfCell(i, m_colorOn);
        const int shadow = m_colorOn ? 2 : 1;
        dc->SetTextColor(ColorOf(look.symbolShadow));
        dc->TextOut(X + 2 + shadow, Y + shadow, symbol, 2);
        dc->SetTextColor(ColorOf(look.symbol));
        dc->TextOut(X + 2, Y, symbol, 2);
        dc->SelectObject(m_pOldFont);
    }
    dc->SetTextColor(oldColor);
    dc->SetBkMode(oldMode);
}

// The frame of the selected value and its full-precision text, read from the
// texts of the previous paint. The first paint after a click consumes the
// pending copy, whether the cell has a text or not, and copies only a text
// that is not empty.
void CPropertiesDlg::DrawSelection()
{
    std::string copy;
    for (int column = 0; column < 2; ++column) {
        const int r = m_selectedRow[column];
        if (r == kNoRow || m_cellText[column][r].empty())
            continue;
        const POINT origin = column == 0 ? m_waterOrigin[r] : m_steamOrigin[r];
        DrawDashedFrame(origin.x, origin.y, m_valueFrameSize.cx, m_valueFrameSize.cy);
        m_cellText[column][r] = HalfValue(m_calc, column, r, true).text;
        copy = m_cellText[column][r];
    }
    const int s = m_selectedRow[2];
    if (s != kNoRow) {
        const int k = SummaryIndexOfRow(s);
        bool framed = true;
        if (k >= 0) {
            m_summaryText[k] = SummaryValue(m_calc, k, true).text;
            copy = m_summaryText[k];
            framed = k == 0 ? !IsSummaryWord(m_calc.m_displayRegion, k) : (k != 3 || !m_summaryText[k].empty());
        }
        if (framed)
            DrawDashedFrame(m_summaryOrigin[s].x, m_summaryOrigin[s].y, m_valueFrameSize.cx, m_valueFrameSize.cy);
    }
    if (m_selectionPaint == CopyPending && !copy.empty())
        CopyToClipboard(CString(copy));
    m_selectionPaint = NoCopyPending;
}

void CPropertiesDlg::DrawValues(CDC* dc)
{
    m_pOldFont = dc->SelectObject(&m_fontTable);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    const COLORREF oldColor = dc->GetTextColor();
    const int a = m_cellIndent - 2;
    const int hh = m_rowHeight / 2 + 1;
    auto left = [&](int x0, const std::string& text) {
        return x0 + a + (m_cellWidth - dc->GetTextExtent(CString(text)).cx - a) / 2 + 1;
    };
    const int h = dc->GetTextExtent(CString("")).cy;
    for (int i = 0; i < kShownRows; ++i) {
        const int g = CellColumn(i);
        const int x0 = g * m_cellWidth;
        const int y0 = CellRow(i) * m_rowHeight;
        const int k = SummaryIndexOfRow(i);
        if (k >= 0) {
            const ValueText value = SummaryValue(m_calc, k, false);
            m_summaryText[k] = value.digits;
            dc->SetTextColor(ColorOf(LookOfCell(i, m_colorOn).steam));
            dc->TextOut(left(x0, value.text), y0 + (m_rowHeight - h) / 2 - (m_colorOn ? 0 : 1), CString(value.text));
            continue;
        }
        for (int column = 0; column < 2; ++column) {
            if (!IsHalfDrawn(m_calc.m_displayRegion, column))
                continue;
            const ValueText value = HalfValue(m_calc, column, i, false);
            m_cellText[column][i] = value.digits;
            if (value.text.empty())
                continue;
            const int y = column == 0 ? y0 + (hh - h) / 2 : y0 + hh + (hh - h) / 2 - 1;
            const CellLook look = LookOfCell(i, m_colorOn);
            dc->SetTextColor(ColorOf(column == 0 ? look.water : look.steam));
            dc->TextOut(left(x0, value.text), y, CString(value.text));
        }
    }
    dc->SetTextColor(oldColor);
    dc->SetBkMode(oldMode);
    dc->SelectObject(m_pOldFont);
}

// A frame of 3-pixel yellow dashes with 2-pixel gaps around a selected value;
// the last dash of a side may reach two pixels past the corner.
void CPropertiesDlg::DrawDashedFrame(int x, int y, int w, int h)
{
    CDC* dc = m_memDC[DcTable].get();
    const COLORREF yellow = ColorOf(palette::kYellow);
    for (int u = x; u <= x + w; u += 5) {
        for (int d = 0; d < 3; ++d) {
            dc->SetPixel(u + d, y, yellow);
            dc->SetPixel(u + d, y + h, yellow);
        }
    }
    for (int v = y; v <= y + h; v += 5) {
        for (int d = 0; d < 3; ++d) {
            dc->SetPixel(x, v + d, yellow);
            dc->SetPixel(x + w, v + d, yellow);
        }
    }
}
