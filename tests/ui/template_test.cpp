// Dialog template 102 built offscreen: the window and every control with its
// kind, styles, text, creation order and pixel rectangle from the dialog-unit
// conversion of the measured dialog font.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace {

// a * b / c rounded, for the positive numbers of a template.
int Scale(int a, int b, int c) { return (2 * a * b + c) / (2 * c); }

struct ControlRow {
    int id;
    const char* className;
    DWORD style;  // beyond WS_CHILD
    DWORD exStyle;
    const char* text;
    int x, y, cx, cy;  // dialog units
};

constexpr DWORD kHidden = 0;
constexpr DWORD kShown = WS_VISIBLE;
constexpr DWORD kModeButton = BS_AUTORADIOBUTTON | BS_FLAT | BS_PUSHLIKE | BS_CENTER | BS_VCENTER;

// The controls of the main dialog in creation order.
const ControlRow kControls[] = {
    {1022, "Button", BS_PUSHBUTTON | kHidden, 0, "Окно", 4, 115, 25, 19},
    {1010, "Edit", ES_AUTOHSCROLL | WS_TABSTOP | kHidden, WS_EX_DLGMODALFRAME, "", 47, 114, 74, 13},
    {1011, "Edit", ES_AUTOHSCROLL | WS_TABSTOP | kHidden, WS_EX_DLGMODALFRAME, "", 47, 129, 74, 13},
    {1012, "Static", SS_GRAYFRAME | kHidden, 0, "", 3, 3, 72, 110},
    {1030, "Static", SS_LEFT | kHidden, 0, "Аргументы", 133, 143, 38, 8},
    {1031, "Static", SS_LEFT | kHidden, 0, "Разряды", 181, 143, 27, 8},
    {1000, "Button", kModeButton | WS_TABSTOP | kHidden, 0, "ps", 123, 115, 18, 11},
    {1001, "Button", kModeButton | WS_TABSTOP | kHidden, 0, "ts", 141, 115, 18, 11},
    {1002, "Button", kModeButton | WS_TABSTOP | kHidden, 0, "p,t", 159, 115, 18, 11},
    {1027, "Button", BS_AUTOCHECKBOX | WS_TABSTOP | kHidden, 0, "Цвет", 179, 114, 30, 10},
    {1003, "Button", kModeButton | WS_TABSTOP | kHidden, 0, "p,h", 123, 125, 18, 11},
    {1004, "Button", kModeButton | WS_TABSTOP | kHidden, 0, "p,u", 141, 125, 18, 11},
    {1005, "Button", kModeButton | WS_TABSTOP | kHidden, 0, "p,s", 159, 125, 18, 11},
    {1026, "Edit", WS_BORDER | ES_READONLY | ES_AUTOHSCROLL | WS_TABSTOP | kHidden, 0, "", 179, 125, 19, 12},
    {1023, "Static", SS_GRAYFRAME | kHidden, 0, "", 31, 115, 15, 27},
    {1020, "Static", SS_GRAYFRAME | kHidden, 0, "", 4, 115, 25, 26},
    {1033, "ComboBox", CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP | kHidden, 0, "", 221, 115, 39, 109},
    {1007, "Button", BS_PUSHBUTTON | BS_CENTER | WS_TABSTOP | kHidden, 0, "Очистить", 263, 128, 46, 12},
    {1035, "Static", SS_LEFT | kHidden, 0, "Единицы", 223, 143, 33, 8},
    {1025, "msctls_updown32", kHidden, 0, "", 199, 125, 11, 13},
    {1036, "Static", SS_LEFT | WS_GROUP | kShown, 0, "fx", 212, 117, 8, 9},
    {1034, "ComboBox", CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP | kHidden, 0, "", 221, 128, 39, 41},
    {1037, "Static", SS_LEFT | WS_GROUP | kShown, 0, " x", 211, 129, 8, 8},
    {1006, "Button", BS_PUSHBUTTON | WS_TABSTOP | kShown, 0, "Рассчитать", 263, 113, 46, 13},
};

// Runs template 102 and looks at it from its set-up, then ends it.
class InspectDialog : public CDialog {
public:
    explicit InspectDialog(std::function<void(CDialog&)> inspect) : CDialog(102), m_inspect(std::move(inspect)) {}

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_inspect(*this);
        EndDialog(IDOK);
        return FALSE;
    }

private:
    std::function<void(CDialog&)> m_inspect;
};

struct BaseUnits {
    int x;
    int y;
};

// Base units of the dialog font, "Times New Roman" 8 pt: 11 pixels of
// character height at 96 dots per inch.
BaseUnits MeasureDialogFont()
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont font;
    font.CreateFont(-Scale(8, 96, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Times New Roman");
    CFont* old = dc.SelectObject(&font);
    CSize alphabet = dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    dc.SelectObject(old);
    return {(alphabet.cx / 26 + 1) / 2, alphabet.cy};
}

class Template102 : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitPlatform(); }
};

TEST_F(Template102, DialogFontGivesTheBaseUnits)
{
    BaseUnits units = MeasureDialogFont();
    EXPECT_EQ(units.y, 12);  // a closed combo box is then 20 pixels high
    EXPECT_GT(units.x, 3);
    EXPECT_LT(units.x, 9);
}

TEST_F(Template102, WindowHasTheTemplateCaptionSizeAndStyles)
{
    BaseUnits u = MeasureDialogFont();
    CString caption;
    CRect window, client;
    DWORD style = 0, exStyle = 0;
    char className[32] = {};
    InspectDialog d([&](CDialog& dlg) {
        dlg.GetWindowText(caption);
        dlg.GetWindowRect(&window);
        dlg.GetClientRect(&client);
        style = dlg.GetStyle();
        exStyle = dlg.GetExStyle();
        GetClassName(dlg.GetSafeHwnd(), className, sizeof(className));
    });
    EXPECT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(caption, "Теплофизические свойства воды и водяного пара");
    EXPECT_STREQ(className, "#32770");
    EXPECT_EQ(client, CRect(0, 0, Scale(322, u.x, 4), Scale(155, u.y, 8)));
    // A fixed dialog frame of 3 pixels and a caption of 19.
    EXPECT_EQ(window.Size(), CSize(client.Width() + 6, client.Height() + 25));
    const DWORD wanted = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME;
    EXPECT_EQ(style & wanted, wanted);
    EXPECT_TRUE(exStyle & WS_EX_APPWINDOW);
}

TEST_F(Template102, ControlsHaveTheirKindsTextsOrderAndRectangles)
{
    BaseUnits u = MeasureDialogFont();
    struct Seen {
        int id;
        std::string className;
        DWORD style;
        DWORD exStyle;
        std::string text;
        CRect rect;
    };
    std::vector<Seen> seen;
    InspectDialog d([&](CDialog& dlg) {
        for (CWnd* c = dlg.GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT)) {
            Seen s;
            s.id = c->GetDlgCtrlID();
            char name[32] = {};
            GetClassName(c->GetSafeHwnd(), name, sizeof(name));
            s.className = name;
            s.style = c->GetStyle();
            s.exStyle = c->GetExStyle();
            CString text;
            c->GetWindowText(text);
            s.text = text.c_str();
            c->GetWindowRect(&s.rect);
            dlg.ScreenToClient(&s.rect);
            seen.push_back(s);
        }
    });
    d.DoModal();
    ASSERT_EQ(seen.size(), std::size(kControls));
    for (size_t i = 0; i < seen.size(); ++i) {
        const ControlRow& row = kControls[i];
        const Seen& s = seen[i];
        SCOPED_TRACE(testing::Message() << "control " << row.id);
        EXPECT_EQ(s.id, row.id);
        EXPECT_EQ(s.className, row.className);
        EXPECT_EQ(s.style, WS_CHILD | row.style);
        EXPECT_EQ(s.exStyle, row.exStyle);
        EXPECT_EQ(s.text, row.text);
        // A combo box's rectangle is its closed field: the font cell and 8.
        bool combo = std::string(row.className) == "ComboBox";
        int height = combo ? u.y + 8 : Scale(row.cy, u.y, 8);
        EXPECT_EQ(s.rect,
                  CRect(CPoint(Scale(row.x, u.x, 4), Scale(row.y, u.y, 8)), CSize(Scale(row.cx, u.x, 4), height)));
    }
}

TEST_F(Template102, SystemMenuLosesRestoreSizeAndMaximizeByPosition)
{
    std::vector<UINT> items;
    InspectDialog d([&](CDialog& dlg) {
        CMenu* menu = dlg.GetSystemMenu(FALSE);
        for (UINT position : {0u, 1u, 2u})
            menu->DeleteMenu(position, MF_BYPOSITION);
        for (int i = 0; i < menu->GetMenuItemCount(); ++i)
            items.push_back(menu->GetMenuItemID(i));
    });
    d.DoModal();
    EXPECT_EQ(items, (std::vector<UINT>{SC_MOVE, SC_MINIMIZE, 0, SC_CLOSE}));
}

TEST_F(Template102, IconResourceLoads)
{
    CWinApp app;
    EXPECT_NE(app.LoadIcon(128), nullptr);
    EXPECT_EQ(app.LoadIcon(129), nullptr);
}

}  // namespace
