// The two backgrounds of the result table, drawn once per layout: the grey look
// and the coloured look with a tint per column.
#include "app/PropertiesDlg.h"
#include "view/TableCells.h"

void CPropertiesDlg::PrerenderTable()
{
    PrerenderGreyTable();
    PrerenderColouredTable();
}

// Selects a background bitmap into m_memDC[DcTable] and starts it as the plain
// grey fill; returns the bitmap it replaced.
CBitmap* CPropertiesDlg::StartTableBackground(CBitmap* background)
{
    CDC* plain = m_memDC[DcSource].get();
    CBitmap* old = m_memDC[DcTable]->SelectObject(background);
    CBitmap* oldPlain = plain->SelectObject(m_tableBmp[TableGround].get());
    m_memDC[DcTable]->BitBlt(0, 0, m_tableFrame.w, m_tableFrame.h, plain, 0, 0, SRCCOPY);
    plain->SelectObject(oldPlain);
    return old;
}

void CPropertiesDlg::PrerenderGreyTable()
{
    CDC* dc = m_memDC[DcTable].get();
    CBitmap* oldBitmap = StartTableBackground(m_tableBmp[TableGrey].get());
    const int hm = m_rowHeight / 2 - 1;
    CBrush* oldBrush = dc->SelectObject(&m_brushGrey160);
    m_pOldPen = dc->SelectObject(&m_penBlack);
    for (int i = 0; i < kTableCells; ++i) {
        const int x0 = CellColumn(i) * m_cellWidth;
        const int y0 = CellRow(i) * m_rowHeight;
        dc->RoundRect(x0, y0, x0 + m_cellWidth - 2, y0 + m_rowHeight - 1, 8, 8);
        if (IsSplitCell(i)) {
            dc->SelectObject(&m_penGrey200);
            dc->MoveTo(x0 + m_cellIndent + 7, y0 + hm);
            dc->LineTo(x0 + m_cellWidth - 7, y0 + hm);
            dc->SelectObject(&m_penBlack);
        }
    }
    dc->SelectObject(m_pOldPen);
    dc->SelectObject(oldBrush);
    DrawTableNotes(dc, false);

    // The working table starts as the grey background.
    CDC* working = m_memDC[DcSource].get();
    CBitmap* oldWorking = working->SelectObject(m_tableBmp[TableWorking].get());
    working->BitBlt(0, 0, m_tableFrame.w, m_tableFrame.h, dc, 0, 0, SRCCOPY);
    working->SelectObject(oldWorking);
    dc->SelectObject(oldBitmap);
}

void CPropertiesDlg::PrerenderColouredTable()
{
    CDC* dc = m_memDC[DcTable].get();
    CBitmap* oldBitmap = StartTableBackground(m_tableBmp[TableColoured].get());

    CBrush* oldBrush = dc->SelectObject(&m_brushTint[0]);
    m_pOldPen = dc->SelectObject(&m_penTint8[0]);
    for (int i = 0; i < kTableCells; ++i) {
        const int g = CellColumn(i);
        const int x0 = g * m_cellWidth;
        const int y0 = CellRow(i) * m_rowHeight;
        dc->SelectObject(&m_brushTint[g]);
        dc->SelectObject(&m_penTint8[g]);
        dc->RoundRect(x0, y0, x0 + m_cellWidth - 2, y0 + m_rowHeight - 1, 8, 8);
        // The symbol button: a raised square, light above and left, dark
        // below and right just outside its face.
        const int left = x0 + 2;
        const int top = y0 + 3;
        const int right = x0 + m_cellIndent + 2;
        const int bottom = y0 + m_cellIndent + 3;
        dc->FillSolidRect(left, top, right - left, bottom - top, ColorOf(LookOfCell(i, true).buttonFace));
        dc->SelectObject(&m_penTint180[g]);
        dc->MoveTo(left, bottom - 1);
        dc->LineTo(left, top);
        dc->LineTo(right, top);
        dc->SelectObject(&m_penBlack2);
        dc->MoveTo(right, top);
        dc->LineTo(right, bottom);
        dc->LineTo(left, bottom);
    }
    DrawTableNotes(dc, true);
    const int hm = m_rowHeight / 2 - 1;
    for (int i = 0; i < kTableCells; ++i) {
        if (!IsSplitCell(i))
            continue;
        const int x0 = CellColumn(i) * m_cellWidth;
        const int y0 = CellRow(i) * m_rowHeight;
        dc->SelectObject(&m_penTint190[CellColumn(i)]);
        dc->MoveTo(x0 + m_cellIndent + 7, y0 + hm + 1);
        dc->LineTo(x0 + m_cellWidth - 7, y0 + hm + 1);
    }
    dc->SelectObject(m_pOldPen);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldBitmap);
}

// The legend and the note on the critical point, in the last column.
void CPropertiesDlg::DrawTableNotes(CDC* dc, bool coloured)
{
    const int hm = m_rowHeight / 2 - 1;
    const int x = 2 * m_cellWidth + m_cellIndent + 9;
    const COLORREF dark = ColorOf(LookOfCell(kNoteCell, coloured).note);
    m_pOldFont = dc->SelectObject(&m_fontTable);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    const COLORREF oldColor = dc->SetTextColor(dark);
    dc->TextOut(x, 6 * m_rowHeight + 1, CString("Вода") + CString(' ', 23));
    dc->TextOut(x, 5 * m_rowHeight + 1, CString("Критическая точка:"));
    dc->TextOut(x, 5 * m_rowHeight + hm + 2, CString("Р=221.15 бар"));
    dc->SetTextColor(ColorOf(LookOfCell(kLegendCell, coloured).steam));
    dc->TextOut(x, 6 * m_rowHeight + hm + 2, CString("Пар   и  Закритика") + CString(' ', 7));
    dc->SetTextColor(oldColor);
    dc->SetBkMode(oldMode);
    dc->SelectObject(m_pOldFont);
}
