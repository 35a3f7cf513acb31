// Typing the arguments: the filter removes one offending character per change
// (with a beep), Enter calculates only acceptable arguments and never closes
// the window, Escape closes it from any screen, and Up and Down move between
// the two argument edits only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/dialog_driver.h"

namespace {

std::string EditText(CPropertiesDlg& dlg, int id)
{
    CString text;
    dlg.GetDlgItemText(id, text);
    return text.str();
}

int FocusedId()
{
    CWnd* focus = CWnd::GetFocus();
    return focus ? focus->GetDlgCtrlID() : 0;
}

// The title clicked away and a mode picked: the first edit has the focus.
std::vector<std::function<void()>> StartInMode(DialogDriver& d, int mode)
{
    return {[&d] { ClickAt(d, Middle(d.dlg.m_titlePanel)); },
            [&d, mode] { SimulateClick(&d.dlg.m_modeButtons[ButtonOfMode(mode)]); }};
}

TEST(ArgumentEntry, FilterRemovesOneOffendingCharacterPerChangeWithABeep)
{
    struct Row {
        const char* name;
        const char* typed;
        bool intoTheMiddle;     // then Home, Right and "." (a second point after the first digit)
        const char* pasted;     // then Ctrl+V of this text, or nullptr
        const char* typedLast;  // then typed at the caret
        const char* expected;
        int beeps;
    };
    const Row rows[] = {
        {"exponent with a sign", "1.5e-3", false, nullptr, "", "1.5e-3", 0},
        {"a leading minus", "-2", false, nullptr, "", "-2", 0},
        {"a plus before the point", "+.5", false, nullptr, "", "+.5", 0},
        {"the exponent letter D", "1D5", false, nullptr, "", "1D5", 0},
        {"a sign after the point's exponent", "3.e+2", false, nullptr, "", "3.e+2", 0},
        {"a point in the exponent", "1e5.5", false, nullptr, "", "1e5.5", 0},
        {"a second point: the old one goes, the caret to the end", "12.5", true, nullptr, "7", "1.257", 1},
        {"a second e", "1e5e", false, nullptr, "", "1e5", 1},
        {"a second exponent letter", "1e5E", false, nullptr, "", "1e5", 1},
        {"two signs after the exponent", "1e+-5", false, nullptr, "", "1e+5", 1},
        {"a sign after a digit", "5-", false, nullptr, "", "5", 1},
        {"a space", "1 2", false, nullptr, "", "12", 1},
        {"a decimal comma", "1,5", false, nullptr, "", "15", 1},
        {"a paste with two commas loses the first", "", false, "1,2,3", "", "12,3", 1},
        {"a Cyrillic letter is removed whole", "1д2", false, nullptr, "", "12", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DialogDriver d;
        std::string text;
        int beeps = 0;
        std::vector<std::function<void()>> steps = StartInMode(d, ModePT);
        steps.push_back([&] {
            beeps = BeepCount();
            SimulateTyping(row.typed);
            if (row.intoTheMiddle) {
                SimulateKey(VK_HOME);
                SimulateKey(VK_RIGHT);
                SimulateTyping(".");
            }
        });
        steps.push_back([&] {
            if (row.pasted) {
                d.dlg.CopyToClipboard(row.pasted);
                SimulatePaste();
            }
        });
        steps.push_back([&] { SimulateTyping(row.typedLast); });
        steps.push_back([&] {
            text = EditText(d.dlg, 1010);
            beeps = BeepCount() - beeps;
            EXPECT_EQ(d.dlg.m_calc.m_firstArg, text);
            EXPECT_EQ(d.dlg.m_firstText, CString(text));
        });
        d.Run(steps, ScreenTitle);
        EXPECT_EQ(text, row.expected);
        EXPECT_EQ(beeps, row.beeps);
    }
}

TEST(ArgumentEntry, EnterCalculatesOnlyAcceptableArgumentsAndNeverCloses)
{
    DialogDriver d;
    int beeps = 0;
    std::vector<std::function<void()>> steps = StartInMode(d, ModePT);
    steps.push_back([&] {
        beeps = BeepCount();
        SimulateTyping("2000");  // above the 1000 bar limit
        SimulateKey(VK_DOWN);
        SimulateTyping("300");
        SimulateKey(VK_RETURN);
    });
    steps.push_back([&] {
        EXPECT_EQ(d.dlg.m_resultState, -1);
        EXPECT_FALSE(d.dlg.m_calculateButton.IsWindowEnabled());
        EXPECT_EQ(BeepCount(), beeps);
        // Back to the first edit, whose text Down selected: typing replaces it.
        SimulateKey(VK_UP);
        SimulateTyping("10");
        SimulateKey(VK_RETURN);
    });
    steps.push_back([&] {
        EXPECT_EQ(EditText(d.dlg, 1010), "10");
        EXPECT_EQ(d.dlg.m_resultState, 0);
        EXPECT_EQ(d.dlg.m_calc.m_displayRegion, RegionSteam);
    });
    // The run ends only by the driver, not by Enter.
    EXPECT_EQ(d.Run(steps, ScreenTitle), IDOK);
}

TEST(ArgumentEntry, EscapeClosesFromEveryScreen)
{
    struct Row {
        const char* name;
        bool working;  // else the running title scroll
    };
    for (const Row& row : {Row{"working view", true}, Row{"title scroll", false}}) {
        SCOPED_TRACE(row.name);
        DialogDriver d;
        std::vector<std::function<void()>> steps;
        if (row.working) steps = StartInMode(d, ModePT);
        else
            steps.push_back([&] {
                SimulateMouse(&d.dlg, WM_RBUTTONDOWN, Middle(d.dlg.m_titlePanel));
                SimulateMouse(&d.dlg, WM_RBUTTONUP, Middle(d.dlg.m_titlePanel));
            });
        steps.push_back([&] {
            if (!row.working) {
                EXPECT_TRUE(PaintInProgress(&d.dlg));
            }
            SimulateKey(VK_ESCAPE);
        });
        steps.push_back([&] { ADD_FAILURE() << "still running after Escape"; });
        EXPECT_EQ(d.Run(steps, ScreenTitle), IDCANCEL);
        EXPECT_EQ(d.dlg.m_titleLoop, 0);
    }
}

TEST(ArgumentEntry, UpAndDownMoveBetweenTheArgumentEditsOnly)
{
    DialogDriver d;
    std::vector<int> focus;
    int selectedUnits = -1;
    auto note = [&] { focus.push_back(FocusedId()); };
    std::vector<std::function<void()>> steps = StartInMode(d, ModePT);
    steps.push_back([&] { note(); SimulateKey(VK_DOWN); });
    steps.push_back([&] { note(); SimulateKey(VK_DOWN); });
    steps.push_back([&] { note(); SimulateKey(VK_UP); });
    // In a combo box Down changes no selection.
    steps.push_back([&] { note(); SimulateListPick(&d.dlg.m_argumentUnitsCombo, 0); });
    steps.push_back([&] {
        selectedUnits = d.dlg.m_argumentUnitsCombo.GetCurSel();
        SimulateKey(VK_DOWN);
    });
    steps.push_back([&] {
        EXPECT_EQ(d.dlg.m_argumentUnitsCombo.GetCurSel(), selectedUnits);
        note();
    });
    // ps: the second edit is disabled and does not take the focus; the flags
    // are switched all the same.
    steps.push_back([&] { SimulateClick(&d.dlg.m_modeButtons[ButtonOfMode(ModePs)]); });
    steps.push_back([&] { note(); SimulateKey(VK_DOWN); });
    steps.push_back([&] {
        note();
        EXPECT_EQ(d.dlg.m_secondEditFocus, 0);
        EXPECT_EQ(d.dlg.m_firstEditFocus, -1);
    });
    d.Run(steps, ScreenTitle);
    EXPECT_EQ(focus, (std::vector<int>{1010, 1011, 1010, 1011, 1010, 1010, 1010}));
}

}  // namespace
