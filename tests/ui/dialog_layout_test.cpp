// The main window's set-up and layout: the table measured from the sample
// number in the table font, the window sized around it, every control placed
// in the band below from its neighbours; the large font growing everything
// with the window's corner kept; the first initialisation of the controls.
#include <gtest/gtest.h>

#include "tests/ui/dialog_driver.h"

namespace {

constexpr const char* kSample = "1234567899999999999000";

// The sample's extent in the table font, measured apart from the dialog.
CSize SampleExtent(int tableFontHeight)
{
    CFont font;
    font.CreateFont(tableFontHeight, 0, 0, 0, 100, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "Arial Cyr");
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&font);
    return dc.GetTextExtent(kSample);
}

CRect ControlRect(CPropertiesDlg& dlg, int id)
{
    CRect r;
    dlg.GetDlgItem(id)->GetWindowRect(&r);
    dlg.ScreenToClient(&r);
    return r;
}

struct Layout {
    CRect window;
    CRect client;
    std::map<int, CRect> controls;
};

constexpr int kControls[] = {1012, 1020, 1022, 1023, 1010, 1011, 1000, 1001, 1002, 1003, 1004, 1005,
                             1027, 1026, 1025, 1036, 1037, 1033, 1034, 1006, 1007, 1030, 1031, 1035};

Layout LayoutOf(CPropertiesDlg& dlg)
{
    Layout l;
    dlg.GetWindowRect(&l.window);
    dlg.GetClientRect(&l.client);
    for (int id : kControls)
        l.controls[id] = ControlRect(dlg, id);
    return l;
}

// Every placement rule of the control band, checked against the measured
// rectangles of the neighbours.
void ExpectControlBand(CPropertiesDlg& dlg, const Layout& l)
{
    auto c = [&](int id) { return l.controls.at(id); };
    const int Y = dlg.m_tableFrame.y + dlg.m_tableFrame.h + 7 + 1;
    struct Rule {
        int id;
        int x;
        int y;
    };
    const Rule rules[] = {
        {1020, dlg.m_tableFrame.x, Y},
        {1022, dlg.m_tableFrame.x, Y},
        {1023, c(1020).right + 2, Y},
        {1010, c(1023).right + 1, Y},
        {1011, c(1023).right + 1, Y + 25},
        {1000, c(1010).right + 2, Y},
        {1001, c(1000).right, Y},
        {1002, c(1001).right, Y},
        {1003, c(1010).right + 2, Y + c(1000).Height()},
        {1004, c(1003).right, Y + c(1000).Height()},
        {1005, c(1004).right, Y + c(1000).Height()},
        {1027, c(1005).right + 3, Y - 2},
        {1026, c(1005).right + 3, Y + c(1027).Height()},
        {1025, c(1026).right + 1, c(1026).bottom + 1 - c(1025).Height()},
        {1036, c(1025).right + 2, Y + 3},
        {1037, c(1025).right + 2, Y + c(1036).Height() + 6},
        {1033, c(1036).right + 2, Y},
        {1034, c(1037).right + 2, Y + c(1033).Height()},
        {1006, c(1033).right + 2, Y + 1},
        {1007, c(1034).right + 2, c(1020).bottom - c(1007).Height()},
        {1030, c(1000).left + 12, c(1026).bottom + 4},
        {1031, c(1026).left, c(1026).bottom + 4},
        {1035, c(1033).left + 4, c(1026).bottom + 5},
    };
    for (const Rule& r : rules) {
        SCOPED_TRACE("control " + std::to_string(r.id));
        EXPECT_EQ(c(r.id).TopLeft(), CPoint(r.x, r.y));
    }
    EXPECT_EQ(c(1007).bottom, c(1020).bottom);
    EXPECT_EQ(c(1025).bottom, c(1026).bottom + 1);
}

void ExpectTableAndWindow(CPropertiesDlg& dlg, const Layout& l, int tableFontHeight)
{
    const CSize sample = SampleExtent(tableFontHeight);
    EXPECT_EQ(dlg.m_cellWidth, sample.cx + 19);
    EXPECT_EQ(dlg.m_rowHeight, 2 * sample.cy + 5);
    const int tableW = 3 * dlg.m_cellWidth;
    const int tableH = 7 * dlg.m_rowHeight + 1;
    EXPECT_EQ(l.controls.at(1012), CRect(7, 7, 7 + tableW, 7 + tableH));
    EXPECT_EQ(dlg.m_tableRect.w, tableW);
    EXPECT_EQ(dlg.m_tableRect.h, tableH);
    const int h1020 = l.controls.at(1020).Height();
    EXPECT_EQ(l.window.Width(), tableW + 17);
    EXPECT_EQ(l.window.Height(), 21 + h1020 + tableH + 40);
    EXPECT_EQ(dlg.m_titlePanel.w, l.client.Width() - 13);
    EXPECT_EQ(dlg.m_titlePanel.h, l.client.Height() - 14);
    EXPECT_EQ(dlg.m_lowerBand.y, 7 + tableH);
    EXPECT_EQ(dlg.m_lowerBand.w, l.window.Width());
    EXPECT_EQ(dlg.m_lowerBand.y + dlg.m_lowerBand.h, l.window.Height());
}

TEST(DialogLayout, TableWindowAndControlsFollowTheTableFont)
{
    DialogDriver d;
    Layout normal, large, normalAgain;
    d.Run({
        [&] {
            normal = LayoutOf(d.dlg);
            ExpectTableAndWindow(d.dlg, normal, 14);
            ExpectControlBand(d.dlg, normal);
            d.dlg.ShowWorkControls(true);
            SimulateClick(&d.dlg.m_windowButton);
        },
        [&] {
            large = LayoutOf(d.dlg);
            EXPECT_EQ(d.dlg.m_tableFontHeight, 16);
            ExpectTableAndWindow(d.dlg, large, 16);
            ExpectControlBand(d.dlg, large);
            SimulateClick(&d.dlg.m_windowButton);
        },
        [&] { normalAgain = LayoutOf(d.dlg); },
    });
    // The large font grows the cells, the table and the window and moves the
    // band down, with the window's top-left corner kept; a second press gives
    // all back.
    EXPECT_GT(large.controls.at(1012).Width(), normal.controls.at(1012).Width());
    EXPECT_GT(large.controls.at(1012).Height(), normal.controls.at(1012).Height());
    EXPECT_GT(large.controls.at(1010).top, normal.controls.at(1010).top);
    EXPECT_EQ(large.window.TopLeft(), normal.window.TopLeft());
    EXPECT_GT(large.window.Width(), normal.window.Width());
    EXPECT_EQ(normalAgain.window, normal.window);
    EXPECT_EQ(normalAgain.controls, normal.controls);
}

TEST(DialogLayout, FirstSetUpInitialisesTheControls)
{
    DialogDriver d;
    EXPECT_EQ(d.dlg.m_calc.m_digits, 0);
    EXPECT_EQ(d.dlg.m_calc.m_resultUnits, 0);
    EXPECT_EQ(d.dlg.m_calc.m_argumentUnits, 0);
    EXPECT_TRUE(d.dlg.m_firstText.IsEmpty() && d.dlg.m_secondText.IsEmpty());
    d.Run({[&] {
        CPropertiesDlg& dlg = d.dlg;
        EXPECT_EQ(g_hMainWnd, dlg.m_hWnd);
        EXPECT_EQ(dlg.m_calc.m_digits, 9);
        CString digits;
        dlg.GetDlgItemText(1026, digits);
        EXPECT_EQ(digits, " 9");
        int low = 0, high = 0;
        auto* updown = static_cast<CSpinButtonCtrl*>(dlg.GetDlgItem(1025));
        updown->GetRange(low, high);
        EXPECT_EQ(low, 9);
        EXPECT_EQ(high, 16);
        EXPECT_EQ(updown->GetPos(), 9);
        for (CComboBox* combo : {&dlg.m_resultUnitsCombo, &dlg.m_argumentUnitsCombo}) {
            ASSERT_EQ(combo->GetCount(), 3);
            CString item;
            const char* items[] = {" С", "Брит.", "мКгСc"};
            for (int i = 0; i < 3; ++i) {
                combo->GetLBText(i, item);
                EXPECT_EQ(item, items[i]);
            }
            EXPECT_EQ(combo->GetCurSel(), 0);
        }
        // Working controls and the three frames hidden; the edits and
        // "Рассчитать" disabled.
        for (int id : kControls) {
            if (id == 1036 || id == 1037)
                continue;
            SCOPED_TRACE("control " + std::to_string(id));
            EXPECT_FALSE(dlg.GetDlgItem(id)->IsWindowVisible());
        }
        for (int id : {1010, 1011, 1006})
            EXPECT_FALSE(dlg.GetDlgItem(id)->IsWindowEnabled());
        // Restore, Size and Maximize are gone from the system menu.
        CMenu* menu = dlg.GetSystemMenu(FALSE);
        ASSERT_EQ(menu->GetMenuItemCount(), 4);
        EXPECT_EQ(menu->GetMenuItemID(0), SC_MOVE);
        EXPECT_EQ(menu->GetMenuItemID(1), SC_MINIMIZE);
        EXPECT_EQ(menu->GetMenuItemID(3), SC_CLOSE);
        EXPECT_EQ(dlg.GetIcon(TRUE), dlg.m_hIcon);
    }});
}

}  // namespace
