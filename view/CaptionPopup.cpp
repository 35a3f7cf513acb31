// The caption popup: while a symbol button is held, the property's name and
// its unit in the result units, in a rounded gradient box beside the cell. The
// unit typesetter raises exponent digits, draws "о" as a small degree sign
// and "." between unit factors as a raised dot.
#include <algorithm>
#include <string>
#include <vector>

#include "app/PropertiesDlg.h"
#include "units/UnitTables.h"
#include "view/GradientFill.h"
#include "view/TableCells.h"

namespace {

// A name that fits on one line leaves second empty, and DrawCaptionPopup then centres the single
// line vertically.
struct PropertyName {
    const char* first;
    const char* second;
};

// Indexed by the shown row, so the order must match the rows of kUnitNumerators and
// kUnitDenominators. A name ends in a comma where a unit follows; rows 0 and 13 have neither.
constexpr PropertyName kPropertyNames[kShownRows] = {
    {"Относительная энтальпия", ""},
    {"Давление,", ""},
    {"Температура,", ""},
    {"Энтальпия,", ""},
    {"Плотность,", ""},
    {"Удельный объем,", ""},
    {"Внутренняя энергия,", ""},
    {"Энтропия,", ""},
    {"Изохорная теплоемкость,", ""},
    {"Изобарная теплоемкость,", ""},
    {"Коэффициент тепло-", "проводности,"},
    {"Кинематическая вязкость,", ""},
    {"Динамическая вязкость,", ""},
    {"Критерий Прандтля", ""},
    {"Скорость звука,", ""},
    {"Коэффициент поверх-", "ностного натяжения,"},
    {"Температурный коэффициент", "объемного расширения,"},
    {"Скрытая теплота", "парообразования,"},
};

constexpr const char* kDegreeSign = "о";  // the Cyrillic small o of "оС" and "оF"

// The characters of a UTF-8 text, each as its own string.
std::vector<std::string> Characters(const CString& text)
{
    std::vector<std::string> chars;
    const std::string& s = text.str();
    for (size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length, so the text must be valid UTF-8: "кг.оС" has 9 bytes and
        // yields 5 strings, four of 2 bytes and the dot of 1.
        const size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        chars.push_back(s.substr(i, n));
        i += n;
    }
    return chars;
}

enum class LabelChar { Plain, Dot, Degree, Digit };

// Compares bytes, so a unit label cannot use the Cyrillic "о" for anything but the degree sign.
// Only 1 to 9 count as Digit; "0" is Plain.
LabelChar KindOf(const std::string& c)
{
    if (c == ".")
        return LabelChar::Dot;
    if (c == kDegreeSign)
        return LabelChar::Degree;
    if (c.size() == 1 && c[0] >= '1' && c[0] <= '9')
        return LabelChar::Digit;
    return LabelChar::Plain;
}

}  // namespace

// Sets the label character by character and returns its width. With draw false it only measures,
// so that DrawCaptionPopup can size the box first; both passes do the same arithmetic on b and
// agree on the width. The caller's font is selected again on return.
int CPropertiesDlg::DrawUnitLabel(CDC* dc, const CString& label, int x, int y, bool draw)
{
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(ColorOf(palette::kBlack));
    auto widthIn15 = [&](const std::string& text) {
        CFont* old = dc->SelectObject(&m_fontTimes15);
        const int w = dc->GetTextExtent(CString(text)).cx;
        dc->SelectObject(old);
        return w;
    };
    auto drawIn = [&](CFont* font, int px, int py, const std::string& text) {
        CFont* old = dc->SelectObject(font);
        dc->TextOut(px, py, CString(text));
        dc->SelectObject(old);
    };
    const int W = widthIn15(label.str());
    const std::vector<std::string> chars = Characters(label);
    const int n = static_cast<int>(chars.size());
    std::vector<LabelChar> kinds;
    std::string base;  // the label with each special character replaced by a blank
    for (const std::string& c : chars) {
        kinds.push_back(KindOf(c));
        base += kinds.back() == LabelChar::Plain ? c : std::string(" ");
    }
    // Running correction in pixels. For "м2" the digit adds 1 and then takes 4 back, so the result
    // is W - 3; for "кг.оС" b is 1 at the dot, 2 at the degree sign and 4 at "С", so W + 4.
    int b = 0;
    std::string before;  // the first i characters of the base string
    for (int i = 0; i < n; ++i) {
        const int px = widthIn15(before);
        const std::string& c = chars[static_cast<size_t>(i)];
        switch (kinds[static_cast<size_t>(i)]) {
        case LabelChar::Dot:
            ++b;
            if (draw)
                dc->TextOut(x + px + b, y - 2, CString(c));  // in the caller's font
            break;
        case LabelChar::Degree:
            ++b;
            if (draw)
                drawIn(&m_fontTimes12, x + px + b, y - 2, c);
            break;
        case LabelChar::Digit:
            ++b;
            if (draw)
                drawIn(&m_fontTimes12, x + px + b, y - 1, c);
            b -= 4;
            break;
        case LabelChar::Plain:
            if (i >= 1 && kinds[static_cast<size_t>(i - 1)] != LabelChar::Plain && n > 1)
                b += 2;
            if (draw)
                drawIn(&m_fontTimes15, x + px + b, y, c);
            break;
        }
        // A special character counts as a blank here, so the next one is placed after the width of
        // a space.
        before += kinds[static_cast<size_t>(i)] == LabelChar::Plain ? c : std::string(" ");
    }
    return W + b;
}

// Drawn into the finished table (m_memDC[DcTable]) beside the pressed cell.
void CPropertiesDlg::DrawCaptionPopup()
{
    // m_hotRow must be a shown row, since it indexes the name and unit tables unchecked. OnPaint
    // calls this only when it is not kNoRow, between ComposeTable and ShowTable.
    CDC* dc = m_memDC[DcTable].get();
    const int hot = m_hotRow;
    const int g = CellColumn(hot);
    const int x0 = g * m_cellWidth;
    const int y0 = CellRow(hot) * m_rowHeight;
    const CString n1 = kPropertyNames[hot].first;
    const CString n2 = kPropertyNames[hot].second;
    // The unit in the result units chosen now, not those of the last calculation.
    const auto system = static_cast<size_t>(m_calc.m_resultUnits);
    const CString num = std::string(kUnitNumerators[system][static_cast<size_t>(hot)]);
    const CString den = std::string(kUnitDenominators[system][static_cast<size_t>(hot)]);

    m_pOldFont = dc->SelectObject(&m_fontTimes14);
    const CSize e1 = dc->GetTextExtent(n1);
    const CSize e2 = dc->GetTextExtent(n2);
    const int h1 = e1.cy;
    const int wn = DrawUnitLabel(dc, num, 0, 0, false);
    const int wd = DrawUnitLabel(dc, den, 0, 0, false);
    const int fw = std::max(wn, wd);
    const int tw = std::max(e1.cx, e2.cx);
    // Name, a gap of 4 and the unit. The 20 pixels added in bw become a margin of 10 on either
    // side: tx = left + 2 + 16 / 2.
    const int cw = tw + fw + 4;
    const int bw = cw + 20;

    const bool topRow = CellRow(hot) == 0;
    // In the first two columns the box starts right of the cell's left indent; in the last it ends
    // 4 pixels left of the column, so it grows inwards.
    const int left = g < 2 ? x0 + m_cellIndent + 4 : x0 - 4 - bw;
    const int right = left + bw;
    // Above the top row there is no space in the bitmap, so the box opens downwards there and
    // upwards elsewhere. Its height holds two name lines in both cases: 2 * h1 + 10 or 2 * h1 +
    // 12.
    const int top = topRow ? y0 + m_cellIndent + 2 : y0 - 2 * h1 - 2;
    const int bottom = topRow ? y0 + m_cellIndent + 2 * h1 + 12 : y0 + 10;
    const COLORREF start = ColorOf(LookOfCell(hot, m_colorOn).popup);
    FillGradientRoundRect(2, dc, left, top, right, bottom, 2, 4, GetRValue(start), GetGValue(start), GetBValue(start),
                          15, 15);

    const int il = left + 2;
    const int it = top + 2;
    const int iw = right - left - 4;
    const int ih = bottom - top - 4;
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(ColorOf(palette::kBlack));
    const int ty = n2.IsEmpty() ? it + (ih - h1) / 2 : it + (ih - 2 * h1) / 2;
    const int tx = il + (iw - cw) / 2;
    dc->TextOut(tx, ty, n1);
    if (!n2.IsEmpty())
        dc->TextOut(tx, ty + h1, n2);

    const int fx = tx + tw + 4;
    const int hn = dc->GetTextExtent(num).cy;
    if (den.IsEmpty()) {
        DrawUnitLabel(dc, num, fx, ty, true);
    } else {
        // The narrower part is centred on the wider: with wn = 20 and wd = 30 the numerator moves
        // 5 pixels right.
        DrawUnitLabel(dc, num, fx + (fw - wn) / 2, it + 4, true);
        DrawUnitLabel(dc, den, fx + (fw - wd) / 2, it + hn + 4, true);
        m_pOldPen = dc->SelectObject(&m_penBlack);
        dc->MoveTo(fx - 1, it + hn + 5);
        dc->LineTo(fx + fw, it + hn + 5);
        dc->SelectObject(m_pOldPen);
    }
    dc->SelectObject(m_pOldFont);
}
