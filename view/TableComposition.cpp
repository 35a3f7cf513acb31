// One paint of the result table: the background of the current look, the
// symbols, the selection frame with the one-time copy of its full-precision
// text, and the values; composed in the working table bitmap.
#include "app/PropertiesDlg.h"
#include "calculation/TableTexts.h"
#include "units/NumberFormat.h"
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

constexpr COLORREF kSymbolColour[3] = {RGB(0, 255, 255), RGB(255, 225, 255), RGB(255, 255, 0)};

}  // namespace

// Leaves the finished table in m_tableBmp[1], selected into m_memDC[0].
void CPropertiesDlg::ComposeTable()
{
    CDC* dc = m_memDC[0].get();
    CDC* look = m_memDC[1].get();
    dc->SelectObject(m_tableBmp[1].get());
    CBitmap* oldLook = look->SelectObject(m_tableBmp[m_colorOn ? 3 : 2].get());
    dc->BitBlt(0, 0, m_tableFrame.w, m_tableFrame.h, look, 0, 0, SRCCOPY);
    look->SelectObject(oldLook);
    DrawTableSymbols(dc);
    DrawSelection();
    if (m_resultState >= 0) DrawValues(dc);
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
        if (m_colorOn) {
            dc->SetTextColor(RGB(100, 100, 100));
            dc->TextOut(X + 4, Y + 2, symbol, 2);
            dc->SetTextColor(kSymbolColour[CellColumn(i)]);
        } else {
            dc->SetTextColor(RGB(210, 210, 210));
            dc->TextOut(X + 3, Y + 1, symbol, 2);
            dc->SetTextColor(RGB(0, 0, 0));
        }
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
        if (r < 0 || m_cellText[column][r].empty()) continue;
        const POINT origin = column == 0 ? m_waterOrigin[r] : m_steamOrigin[r];
        DrawDashedFrame(origin.x, origin.y, m_valueFrameSize.cx, m_valueFrameSize.cy);
        m_cellText[column][r] = WithExponent(*this, m_leadingZeros[column][r],
                                             FormatSignificant(m_shown[column][r], true), true);
        copy = m_cellText[column][r];
    }
    const int s = m_selectedRow[2];
    if (s >= 0) {
        const int k = SummaryIndexOfRow(s);
        bool framed = true;
        if (k >= 0) {
            const bool word = IsSummaryWord(m_displayRegion, k);
            // A word is taken from the result too: a value clicked before the
            // first paint of a new result must not copy the old one's text.
            m_summaryText[k] = FormatSignificant(m_summary[k], !word);
            m_summaryText[k] = WithExponent(*this, m_summaryZeros[k], m_summaryText[k], true);
            copy = m_summaryText[k];
            framed = k == 0 ? !word : (k != 3 || !m_summaryText[k].empty());
        }
        if (framed) DrawDashedFrame(m_summaryOrigin[s].x, m_summaryOrigin[s].y, m_valueFrameSize.cx, m_valueFrameSize.cy);
    }
    if (m_selectionPaint >= 0 && !copy.empty()) CopyToClipboard(CString(copy));
    m_selectionPaint = -1;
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
            m_summaryText[k] = FormatSignificant(m_summary[k], false);
            const std::string shown = IsSummaryWord(m_displayRegion, k)
                                          ? m_summaryText[k]
                                          : WithExponent(*this, m_summaryZeros[k], m_summaryText[k], false);
            dc->SetTextColor(m_textColor[m_colorOn ? 4 : 0]);
            dc->TextOut(left(x0, shown), y0 + (m_rowHeight - h) / 2 - (m_colorOn ? 0 : 1), CString(shown));
            continue;
        }
        for (int column = 0; column < 2; ++column) {
            if (!IsHalfDrawn(m_displayRegion, column)) continue;
            m_cellText[column][i] = FormatSignificant(m_shown[column][i], false);
            const std::string shown = WithExponent(*this, m_leadingZeros[column][i], m_cellText[column][i], false);
            if (shown.empty()) continue;
            const int y = column == 0 ? y0 + (hh - h) / 2 : y0 + hh + (hh - h) / 2 - 1;
            dc->SetTextColor(column == 0 ? (m_colorOn ? m_textColor[1 + g] : RGB(0, 0, 0))
                                         : m_textColor[m_colorOn ? 4 : 0]);
            dc->TextOut(left(x0, shown), y, CString(shown));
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
    CDC* dc = m_memDC[0].get();
    const COLORREF yellow = RGB(255, 255, 0);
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
