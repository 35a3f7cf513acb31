// The window worked from the keyboard: the focus flags of the two argument
// edits follow every move of the focus (after "Окно" too), so Down always
// reaches the other edit; Tab and Shift+Tab go through the controls in
// reading order; Space presses the focused control; Enter and Space leave the
// title; Up and Down step the digit count where it has the focus; a unit list
// opened by Space takes Down and Enter; Ctrl+C copies the whole table. Every
// key is a real key event delivered through Qt.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calculation/LabelledTable.h"
#include "tests/ui/user_session.h"

namespace {

using namespace user_session;

int FocusedId()
{
    CWnd* focus = CWnd::GetFocus();
    return focus ? focus->GetDlgCtrlID() : 0;
}

// The edit the focus flags name: 1010, 1011, or 0 for neither.
int FlaggedEdit(const CPropertiesDlg& dlg)
{
    if (dlg.m_firstEditFocus == 0 && dlg.m_secondEditFocus == -1)
        return 1010;
    if (dlg.m_secondEditFocus == 0 && dlg.m_firstEditFocus == -1)
        return 1011;
    return 0;
}

Steps Keys(int count, UINT key, bool shift = false)
{
    Steps steps;
    for (int i = 0; i < count; ++i)
        steps.push_back(Step([key, shift] { SimulateKeyWith(key, shift, false); }));
    return steps;
}

// Tab (or Shift+Tab) as often as there are stops, noting where the focus lands.
Steps WalkTabStops(size_t count, bool back, std::vector<int>* seen)
{
    Steps steps;
    for (size_t i = 0; i < count; ++i) {
        steps.push_back(Step([back] { SimulateKeyWith(VK_TAB, back, false); }));
        steps.push_back(Step([seen] { seen->push_back(FocusedId()); }));
    }
    return steps;
}

Steps WindowButtonTwice(CPropertiesDlg& dlg)
{
    return {[&dlg] { SimulateClick(&dlg.m_windowButton); },
            Until("the large window", [&dlg] { return dlg.m_sizeState == 1 && dlg.IsWindowVisible(); }),
            [&dlg] { SimulateClick(&dlg.m_windowButton); },
            Until("the normal window", [&dlg] { return dlg.m_sizeState == 0 && dlg.IsWindowVisible(); })};
}

TEST(Keyboard, DownAfterAModeChangeReachesTheSecondEditAfterTheWindowButton)
{
    DialogDriver d;
    CPropertiesDlg& dlg = d.dlg;
    const Steps checks = {[&] {
        EXPECT_EQ(dlg.m_calc.m_firstArg, "20");
        EXPECT_EQ(dlg.m_calc.m_secondArg, "400");
        EXPECT_EQ(FocusedId(), 1011);
        EXPECT_EQ(FlaggedEdit(dlg), 1011);
    }};
    RunAsUser(d,
              LeaveTitle(d) + EnterArguments(d, ModePT, "10", "300", true) + WindowButtonTwice(dlg) +
                  EnterArguments(d, ModePT, "20", "400", true) + checks,
              ScreenTitle);
}

// However the focus moves between the edits, the flags name the edit that has
// it, and Down then goes to the other one. (A click on an edit is a real
// click of the program's test under a virtual screen: a click made here moves
// no focus.)
struct FocusMove {
    const char* name;
    std::function<Steps(DialogDriver&)> move;
    int focusAfterMove;
};

// Each starts with the focus in the second edit, where the typing left it.
const FocusMove kFocusMoves[] = {
    {"Shift+Tab", [](DialogDriver&) { return Keys(1, VK_TAB, true); }, 1010},
    {"Up, then Tab", [](DialogDriver&) { return Keys(1, VK_UP) + Keys(1, VK_TAB); }, 1011},
    {"Tab once round every control", [](DialogDriver&) { return Keys(14, VK_TAB); }, 1011},
    {"\"Окно\" twice", [](DialogDriver& d) { return WindowButtonTwice(d.dlg); }, 1011},
    {"Up, then \"Окно\" twice", [](DialogDriver& d) { return Keys(1, VK_UP) + WindowButtonTwice(d.dlg); }, 1010},
};

TEST(Keyboard, FocusFlagsFollowEveryMoveBetweenTheEdits)
{
    for (const FocusMove& row : kFocusMoves) {
        SCOPED_TRACE(row.name);
        DialogDriver d;
        CPropertiesDlg& dlg = d.dlg;
        const int other = row.focusAfterMove == 1010 ? 1011 : 1010;
        const Steps checks = {
            [&] {
                EXPECT_EQ(FocusedId(), row.focusAfterMove);
                EXPECT_EQ(FlaggedEdit(dlg), row.focusAfterMove);
                SimulateKey(VK_DOWN);
            },
            [&] {
                EXPECT_EQ(FocusedId(), other);
                EXPECT_EQ(FlaggedEdit(dlg), other);
                // After the text that the move selected.
                SimulateKey(VK_END);
                SimulateTyping("5");
            },
            [&] { EXPECT_EQ(other == 1010 ? dlg.m_calc.m_firstArg : dlg.m_calc.m_secondArg, "105"); },
        };
        RunAsUser(d, LeaveTitle(d) + EnterArguments(d, ModePT, "10", "10", false) + row.move(d) + checks, ScreenTitle);
    }
}

// A window that the window system does not make active still moves the
// focus flags with the focus: a mode button and Down.
TEST(Keyboard, FocusFlagsFollowTheFocusInAWindowThatIsNotActive)
{
    DialogDriver d;
    CPropertiesDlg& dlg = d.dlg;
    const Steps steps = {
        [&] {
            EXPECT_EQ(FlaggedEdit(dlg), 1011);
            DeactivateWindows();
            SimulateClick(&dlg.m_modeButtons[ButtonOfMode(ModePS)]);
        },
        Until("the p,s mode", [&] { return dlg.m_calc.m_modeCode == ModePS; }),
        [&] {
            EXPECT_FALSE(IsActiveWindow(&dlg));
            EXPECT_EQ(FlaggedEdit(dlg), 1010);
            SimulateKey(VK_DOWN);
        },
        [&] { EXPECT_EQ(FlaggedEdit(dlg), 1011); },
    };
    RunAsUser(d, LeaveTitle(d) + EnterArguments(d, ModePT, "10", "300", false) + steps, ScreenTitle);
}

// Tab goes forward through the enabled tab stops in reading order and round
// again; Shift+Tab goes the same way back.
struct TabCase {
    const char* name;
    int mode;
    const char* first;
    const char* second;
    std::vector<int> stops;  // from the first edit
};

const TabCase kTabCases[] = {
    {"p,t with acceptable arguments",
     ModePT,
     "10",
     "300",
     {1010, 1011, 1000, 1001, 1002, 1003, 1004, 1005, 1027, 1026, 1033, 1034, 1006, 1007}},
    {"p,t without arguments: \"Рассчитать\" disabled",
     ModePT,
     "",
     "",
     {1010, 1011, 1000, 1001, 1002, 1003, 1004, 1005, 1027, 1026, 1033, 1034, 1007}},
    {"ps: the second edit disabled",
     ModePs,
     "10",
     "",
     {1010, 1000, 1001, 1002, 1003, 1004, 1005, 1027, 1026, 1033, 1034, 1006, 1007}},
};

TEST(Keyboard, TabAndShiftTabGoThroughTheControlsInReadingOrder)
{
    for (const TabCase& row : kTabCases) {
        SCOPED_TRACE(row.name);
        DialogDriver d;
        std::vector<int> forward, back;
        RunAsUser(d,
                  LeaveTitle(d) + EnterArguments(d, row.mode, row.first, row.second, false) +
                      Keys(*row.second ? 1 : 0, VK_UP) + WalkTabStops(row.stops.size(), false, &forward) +
                      WalkTabStops(row.stops.size(), true, &back),
                  ScreenTitle);
        std::vector<int> expectedForward(row.stops.begin() + 1, row.stops.end());
        expectedForward.push_back(row.stops.front());
        EXPECT_EQ(forward, expectedForward);
        EXPECT_EQ(back, std::vector<int>(row.stops.rbegin(), row.stops.rend()));
    }
}

// Space presses the control that Tab has reached.
struct SpaceCase {
    const char* name;
    int tabs;  // from the first edit, in p,t with 10 bar and 300 °C typed
    const char* what;
    std::function<bool(const CPropertiesDlg&)> done;
};

const SpaceCase kSpaceCases[] = {
    {"p,s", 7, "the p,s mode, its first edit focused and empty",
     [](const CPropertiesDlg& dlg) {
         return dlg.m_calc.m_modeCode == ModePS && dlg.m_modeButtons[5].GetCheck() == 1 && FocusedId() == 1010 &&
                dlg.m_calc.m_firstArg.empty();
     }},
    {"\"Цвет\"", 8, "the coloured look", [](const CPropertiesDlg& dlg) { return dlg.m_colorOn && dlg.m_colorPainted; }},
    {"\"Рассчитать\"", 12, "a result",
     [](const CPropertiesDlg& dlg) { return dlg.m_haveResult && dlg.m_resultState == 0; }},
    {"\"Очистить\"", 13, "no mode and empty edits",
     [](const CPropertiesDlg& dlg) {
         return dlg.m_calc.m_modeCode == -1 && dlg.m_calc.m_firstArg.empty() && !dlg.m_haveResult;
     }},
};

TEST(Keyboard, SpacePressesTheControlThatTabReached)
{
    for (const SpaceCase& row : kSpaceCases) {
        SCOPED_TRACE(row.name);
        DialogDriver d;
        CPropertiesDlg& dlg = d.dlg;
        RunAsUser(d,
                  LeaveTitle(d) + EnterArguments(d, ModePT, "10", "300", false) + Keys(1, VK_UP) +
                      Keys(row.tabs, VK_TAB) + Keys(1, VK_SPACE) +
                      Steps{Until(row.what, [&] { return row.done(dlg); })},
                  ScreenTitle);
    }
}

// Enter and Space on the title do what a left click does, from the first
// title and from one a right click brought back.
struct TitleKey {
    const char* name;
    UINT key;
    bool afterRightClick;
};

const TitleKey kTitleKeys[] = {
    {"Enter on the first title", VK_RETURN, false},
    {"Space on the first title", VK_SPACE, false},
    {"Enter after a right click", VK_RETURN, true},
    {"Space after a right click", VK_SPACE, true},
};

TEST(Keyboard, EnterAndSpaceOnTheTitleLeaveItAsALeftClickDoes)
{
    for (const TitleKey& row : kTitleKeys) {
        SCOPED_TRACE(row.name);
        DialogDriver d;
        CPropertiesDlg& dlg = d.dlg;
        Steps before;
        if (row.afterRightClick)
            before = LeaveTitle(d) + EnterArguments(d, ModePT, "10", "300", true) +
                     Steps{[&] { SimulateMouse(&dlg, WM_RBUTTONDOWN, Middle(dlg.m_tableRect)); },
                           Until("the title", [&] { return dlg.m_screen == ScreenTitle; })};
        const Steps keys = {[&] { SimulateKey(row.key); }, Until("the working view", [&] { return TableShown(d); }),
                            [&] {
                                EXPECT_TRUE(dlg.m_windowButton.IsWindowVisible());
                                EXPECT_TRUE(dlg.m_firstEdit.IsWindowVisible());
                                // The key did nothing else: no calculation, no change of mode.
                                EXPECT_EQ(dlg.m_haveResult, row.afterRightClick);
                                EXPECT_EQ(dlg.m_calc.m_modeCode, row.afterRightClick ? ModePT : -1);
                            }};
        RunAsUser(d, before + keys, ScreenTitle);
        EXPECT_EQ(dlg.m_screen, ScreenWork);
    }
}

// A change of an argument while a change of look plays, and "Цвет" pressed by
// Space in the same wait: both reach the dialog after the paint, the typing
// first, and the look still follows the check box (the data exchange of the
// typing must not take the new check before "Цвет" is heard of).
TEST(Keyboard, SpaceOnTheColourBoxDuringATransitionKeepsTheLookAndTheCheckTogether)
{
    DialogDriver d;
    CPropertiesDlg& dlg = d.dlg;
    const Steps steps = {
        [&] { SimulateClick(&dlg.m_colorCheck); },
        Until("the change of look playing", [&] { return PaintInProgress(&dlg); }),
        [&] {
            SimulateTyping("0");
            for (int i = 0; i < 7; ++i)
                SimulateKeyWith(VK_TAB, false, false);
            SimulateKeyWith(VK_SPACE, false, false);
        },
        Until("both heard of and the look painted",
              [&] {
                  return !PaintInProgress(&dlg) && dlg.m_calc.m_secondArg == "3000" &&
                         dlg.m_colorOn == dlg.m_colorPainted;
              }),
        [&] {
            EXPECT_EQ(FocusedId(), 1027);
            EXPECT_EQ(dlg.m_colorCheck.GetCheck(), dlg.m_colorOn ? 1 : 0);
            EXPECT_FALSE(dlg.m_colorOn);
        },
    };
    RunAsUser(d, LeaveTitle(d) + EnterArguments(d, ModePT, "10", "300", false) + steps, ScreenTitle);
}

// Enter and a click on X before the table is painted again: the click copies
// X of the new result, the word of the saturation line, not the old number.
TEST(Keyboard, ClickRightAfterEnterCopiesTheNewResult)
{
    DialogDriver d;
    CPropertiesDlg& dlg = d.dlg;
    const Steps steps = {
        [&] { SimulateClick(&dlg.m_modeButtons[ButtonOfMode(ModeTs)]); },
        Until("the ts mode", [&] { return dlg.m_calc.m_modeCode == ModeTs && FocusedId() == 1010; }),
        [&] {
            SimulateTyping("100");
            SimulateKey(VK_RETURN);
            ClickAt(d, ValuePoint(dlg, 2, RowRelEnthalpy));
        },
        Until("the copy", [] { return ClipboardText() == "Линия насыщения"; }),
    };
    RunAsUser(d, LeaveTitle(d) + EnterArguments(d, ModePT, "10", "300", true) + steps, ScreenTitle);
    EXPECT_EQ(ClipboardText(), "Линия насыщения");
}

TEST(Keyboard, UpAndDownStepTheDigitsWhereTheyHaveTheFocus)
{
    DialogDriver d;
    CPropertiesDlg& dlg = d.dlg;
    std::vector<int> digits;
    auto note = [&] { digits.push_back(dlg.m_calc.m_digits); };
    const Steps steps = Keys(1, VK_UP) + Keys(9, VK_TAB) + Steps{[&] { EXPECT_EQ(FocusedId(), 1026); }} +
                        Keys(1, VK_UP) + Steps{note} + Keys(1, VK_UP) + Steps{note} + Keys(3, VK_DOWN) + Steps{note} +
                        Steps{[&] {
                            CString text;
                            dlg.GetDlgItemText(1026, text);
                            EXPECT_EQ(text, " 9");
                            EXPECT_EQ(FocusedId(), 1026);
                        }};
    RunAsUser(d, LeaveTitle(d) + EnterArguments(d, ModePT, "10", "300", false) + steps, ScreenTitle);
    EXPECT_EQ(digits, (std::vector<int>{10, 11, 9}));
}

TEST(Keyboard, UnitListOpenedBySpaceTakesDownAndEnter)
{
    DialogDriver d;
    CPropertiesDlg& dlg = d.dlg;
    const Steps steps = Keys(1, VK_UP) + Keys(10, VK_TAB) + Steps{[&] { EXPECT_EQ(FocusedId(), 1033); }} +
                        Keys(1, VK_SPACE) + Steps{Until("the open list", [] { return PopupOpen(); })} +
                        Keys(1, VK_DOWN) + Keys(1, VK_RETURN) +
                        Steps{Until("British results", [&] { return dlg.m_calc.m_resultUnits == UnitBritish; })};
    RunAsUser(d, LeaveTitle(d) + EnterArguments(d, ModePT, "10", "300", false) + steps, ScreenTitle);
    EXPECT_EQ(dlg.m_calc.m_resultUnits, UnitBritish);
    EXPECT_FALSE(PopupOpen());
    // The Enter that picked the item calculated nothing.
    EXPECT_FALSE(dlg.m_haveResult);
}

// Ctrl+C copies what the table shows: the state as calculated, in the units
// of its calculation, with the words and rows of propcalc's labelled table.
struct CopyCase {
    const char* name;
    int mode;
    const char* first;
    const char* second;
    int argumentUnits;
    int resultUnits;
    // After the calculation and before Ctrl+C: result units picked, or -1;
    // a digit typed into the second edit without calculating.
    int resultUnitsAfter;
    bool typeAfter;
};

const CopyCase kCopyCases[] = {
    {"p,t steam in SI", ModePT, "10", "300", UnitSI, UnitSI, -1, false},
    {"ps saturation line, British results", ModePs, "10", "", UnitSI, UnitBritish, -1, false},
    {"p,s wet steam, technical arguments", ModePS, "10", "1.0", UnitTechnical, UnitSI, -1, false},
    {"p,t supercritical, technical results", ModePT, "250", "400", UnitSI, UnitTechnical, -1, false},
    {"result units changed after the calculation", ModePT, "10", "300", UnitSI, UnitSI, UnitBritish, false},
    {"an argument edited after the calculation", ModePT, "10", "300", UnitSI, UnitSI, -1, true},
};

TEST(Keyboard, CtrlCCopiesTheWholeTableAsCalculated)
{
    for (const CopyCase& row : kCopyCases) {
        SCOPED_TRACE(row.name);
        DialogDriver d;
        CPropertiesDlg& dlg = d.dlg;
        const Steps units = {
            [&] { SimulateListPick(&dlg.m_argumentUnitsCombo, row.argumentUnits); },
            [&] { SimulateListPick(&dlg.m_resultUnitsCombo, row.resultUnits); }, Until("the units", [&] {
                return dlg.m_calc.m_argumentUnits == row.argumentUnits && dlg.m_calc.m_resultUnits == row.resultUnits;
            })};
        Steps after;
        if (row.resultUnitsAfter >= 0)
            after.push_back(Step([&] { SimulateListPick(&dlg.m_resultUnitsCombo, row.resultUnitsAfter); }));
        if (row.typeAfter)
            after.push_back(Step([] { SimulateTyping("1"); }));
        const Steps copy = {[&] {
                                dlg.CopyToClipboard(CString("before"));
                                SimulateKeyWith('C', false, true);
                            },
                            Until("the copy", [] { return ClipboardText() != "before"; })};
        RunAsUser(d, LeaveTitle(d) + units + EnterArguments(d, row.mode, row.first, row.second, true) + after + copy,
                  ScreenTitle);

        CPropertiesCalc alone;
        CalculateAlone(alone, row.mode, row.first, row.second, row.argumentUnits, row.resultUnits);
        const LabelledInput input{FindInputMode(row.mode), row.first, row.second, true, NameLanguage::Russian};
        const std::string expected =
            TabSeparated(BuildLabelledTable(alone, input, {row.argumentUnits, row.resultUnits}));
        EXPECT_EQ(ClipboardText().str(), expected);
    }
}

// Without a result Ctrl+C leaves the clipboard as it was.
struct NoResultCase {
    const char* name;
    bool calculateAndClear;
};

const NoResultCase kNoResultCases[] = {
    {"a mode chosen, nothing calculated", false},
    {"a result cleared by \"Очистить\"", true},
};

TEST(Keyboard, CtrlCWithoutAResultCopiesNothing)
{
    for (const NoResultCase& row : kNoResultCases) {
        SCOPED_TRACE(row.name);
        DialogDriver d;
        CPropertiesDlg& dlg = d.dlg;
        Steps before = EnterArguments(d, ModePT, "10", "300", row.calculateAndClear);
        if (row.calculateAndClear)
            before = before + Steps{[&] { SimulateClick(&dlg.m_clearButton); },
                                    Until("no mode", [&] { return dlg.m_calc.m_modeCode == -1; })};
        const Steps copy = {[&] {
                                dlg.CopyToClipboard(CString("before"));
                                SimulateKeyWith('C', false, true);
                            },
                            Pause(100)};
        RunAsUser(d, LeaveTitle(d) + before + copy, ScreenTitle);
        EXPECT_EQ(ClipboardText(), "before");
    }
}

}  // namespace
