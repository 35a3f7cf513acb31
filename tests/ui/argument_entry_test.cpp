// Typing the arguments: the filter removes one offending character per typed
// change and every one of a paste (with a beep), only a text that is wholly a
// number is taken, Enter calculates only acceptable arguments and never closes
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
        {"a paste loses every offending character, with one beep", "", false, "1,2,3", "", "123", 1},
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

std::string Repeated(const std::string& piece, std::size_t bytes)
{
    std::string text;
    while (text.size() + piece.size() <= bytes)
        text += piece;
    return text;
}

// A text pasted by Ctrl+V (or typed) into one edit of a mode whose other edit
// holds a text already: what the edit shows afterwards, whether "Рассчитать"
// is enabled, and what Enter then computes.
TEST(ArgumentEntry, APasteIsFilteredWholeAndOnlyAWholeNumberIsTaken)
{
    struct Row {
        const char* name;
        int mode;
        int edit;           // 1010 or 1011: the edit pasted into
        const char* other;  // typed into the other edit first ("" for none)
        std::string pasted;
        bool typed;  // typed one character at a time instead of pasted
        std::string expected;
        int beeps;
        bool enabled;     // "Рассчитать", and Enter computes the state
        double argument;  // the pasted argument in the computed state (bar or °C)
    };
    const std::string longMixed = Repeated("1a", 30000);
    const std::string words = "давление: 1,5; 2.5e3 бар! ";
    const std::string longWords = Repeated(words, 30000);
    // The first piece keeps its point and exponent, every later one its digits alone.
    const std::string wordsLeft = "152.5e3" + Repeated("15253", 5 * (longWords.size() / words.size() - 1));
    const std::string ones(15000, '1');
    const Row rows[] = {
        // The pastes of the fault, with the other argument missing or the pasted one out of range.
        {"abc300 into the pressure, no temperature", ModePT, 1010, "", "abc300", false, "300", 1, false, 0},
        {"1,2,3 into the pressure, no temperature", ModePT, 1010, "", "1,2,3", false, "123", 1, false, 0},
        {"abc300 into the temperature, no pressure", ModePT, 1011, "", "abc300", false, "300", 1, false, 0},
        {"1,2,3 into the temperature, no pressure", ModePT, 1011, "", "1,2,3", false, "123", 1, false, 0},
        {"abc300 as the ps pressure, above 221.15 bar", ModePs, 1010, "", "abc300", false, "300", 1, false, 0},
        {"1,2,3,4 as the ts temperature, above 374.1189 °C", ModeTs, 1010, "", "1,2,3,4", false, "1234", 1, false, 0},
        // What is left of a long mixed text is no finite number.
        {"30,000 bytes of 1a into the pressure", ModePT, 1010, "300", longMixed, false, ones, 1, false, 0},
        {"30,000 bytes of 1a into the temperature", ModePT, 1011, "10", longMixed, false, ones, 1, false, 0},
        {"30,000 bytes of words into the pressure", ModePT, 1010, "300", longWords, false, wordsLeft, 1, false, 0},
        {"30,000 bytes of words into the temperature", ModePT, 1011, "10", longWords, false, wordsLeft, 1, false, 0},
        // Texts the filter lets through that are no number.
        {"an exponent without digits", ModePT, 1010, "300", "1e", false, "1e", 0, false, 0},
        {"an exponent without a mantissa", ModePT, 1011, "10", "e5", false, "e5", 0, false, 0},
        {"a point alone", ModePT, 1011, "10", ".", false, ".", 0, false, 0},
        {"a sign after the point only", ModePT, 1010, "300", "5.-", false, "5.-", 0, false, 0},
        // What is left is the number the edit shows, and that number is calculated.
        {"abc300 into the pressure", ModePT, 1010, "300", "abc300", false, "300", 1, true, 300.0},
        {"1,2,3 into the pressure", ModePT, 1010, "300", "1,2,3", false, "123", 1, true, 123.0},
        {"abc300 into the temperature", ModePT, 1011, "10", "abc300", false, "300", 1, true, 300.0},
        {"1,2,3 into the temperature", ModePT, 1011, "10", "1,2,3", false, "123", 1, true, 123.0},
        {"1D2 with a D exponent", ModePT, 1010, "300", "1D2", false, "1D2", 0, true, 100.0},
        // Typed one character at a time, each offending one goes with its own beep.
        {"abc300 typed into the pressure", ModePT, 1010, "300", "abc300", true, "300", 3, true, 300.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DialogDriver d;
        std::string text;
        int beeps = 0;
        bool enabled = false;
        std::vector<std::function<void()>> steps = StartInMode(d, row.mode);
        if (*row.other) {
            steps.push_back([&] {
                if (row.edit == 1010)
                    SimulateKey(VK_DOWN);
                SimulateTyping(row.other);
                SimulateKey(row.edit == 1010 ? VK_UP : VK_DOWN);
            });
        } else if (row.edit == 1011) {
            steps.push_back([&] { SimulateKey(VK_DOWN); });
        }
        steps.push_back([&] {
            EXPECT_EQ(FocusedId(), row.edit);
            beeps = BeepCount();
            if (row.typed) {
                SimulateTyping(row.pasted.c_str());
            } else {
                d.dlg.CopyToClipboard(row.pasted);
                SimulatePaste();
            }
        });
        steps.push_back([&] {
            text = EditText(d.dlg, row.edit);
            beeps = BeepCount() - beeps;
            enabled = d.dlg.m_calculateButton.IsWindowEnabled();
            SimulateKey(VK_RETURN);
        });
        steps.push_back([&] {
            EXPECT_EQ(text.size(), row.expected.size());
            EXPECT_EQ(text.substr(0, 40), row.expected.substr(0, 40));
            EXPECT_EQ(text, row.expected);
            EXPECT_EQ(beeps, row.beeps);
            EXPECT_EQ(enabled, row.enabled);
            if (!row.enabled) {
                EXPECT_EQ(d.dlg.m_resultState, -1);  // no state computed
                EXPECT_EQ(d.dlg.m_calc.m_displayRegion, -1);
                return;
            }
            EXPECT_EQ(d.dlg.m_resultState, 0);
            const bool pressure = row.edit == 1010 && row.mode != ModeTs;
            EXPECT_DOUBLE_EQ(d.dlg.m_calc.m_summary[pressure ? 1 : 2], row.argument);
        });
        d.Run(steps, ScreenTitle);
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

// Acceptable arguments, then "Очистить" or a mode button: Enter then
// evaluates no state and shows no result, as "Рассчитать" is disabled.
TEST(ArgumentEntry, EnterAfterClearingOrANewModeCalculatesNothing)
{
    struct Row {
        const char* name;
        bool calculateFirst;  // Enter once while the arguments are acceptable
        bool clear;           // "Очистить", else the mode's button again
    };
    const Row rows[] = {
        {"typed, then cleared", false, true},
        {"calculated, then cleared", true, true},
        {"typed, then the mode picked again", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DialogDriver d;
        CPropertiesDlg& dlg = d.dlg;
        int evaluations = 0;
        std::vector<std::function<void()>> steps = StartInMode(d, ModePT);
        steps.push_back([&] {
            SimulateTyping("10");
            SimulateKey(VK_DOWN);
            SimulateTyping("300");
            if (row.calculateFirst)
                SimulateKey(VK_RETURN);
        });
        steps.push_back([&] {
            EXPECT_TRUE(dlg.m_calculateButton.IsWindowEnabled());
            EXPECT_EQ(dlg.m_calc.m_evaluations, row.calculateFirst ? 1 : 0);
            SimulateClick(row.clear ? &dlg.m_clearButton : &dlg.m_modeButtons[ButtonOfMode(ModePT)]);
        });
        steps.push_back([&] {
            evaluations = dlg.m_calc.m_evaluations;
            SimulateKey(VK_RETURN);
        });
        steps.push_back([&] {
            EXPECT_EQ(dlg.m_calc.m_evaluations, evaluations);
            EXPECT_EQ(dlg.m_resultState, -1);
            EXPECT_FALSE(dlg.m_calculateButton.IsWindowEnabled());
        });
        d.Run(steps, ScreenTitle);
    }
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
        if (row.working)
            steps = StartInMode(d, ModePT);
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
    steps.push_back([&] {
        note();
        SimulateKey(VK_DOWN);
    });
    steps.push_back([&] {
        note();
        SimulateKey(VK_DOWN);
    });
    steps.push_back([&] {
        note();
        SimulateKey(VK_UP);
    });
    // In a combo box Down changes no selection.
    steps.push_back([&] {
        note();
        SimulateListPick(&d.dlg.m_argumentUnitsCombo, 0);
    });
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
    steps.push_back([&] {
        note();
        SimulateKey(VK_DOWN);
    });
    steps.push_back([&] {
        note();
        EXPECT_EQ(d.dlg.m_secondEditFocus, 0);
        EXPECT_EQ(d.dlg.m_firstEditFocus, -1);
    });
    d.Run(steps, ScreenTitle);
    EXPECT_EQ(focus, (std::vector<int>{1010, 1011, 1010, 1011, 1010, 1010, 1010}));
}

}  // namespace
