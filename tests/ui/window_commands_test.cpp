// The window's commands worked as a user works them: "Очистить" (also with
// "Рассчитать" clicked after it during a change of look), "Окно" (also in the
// middle of a change of look), the four transitions of "Цвет", both unit
// combo boxes, a mode button clicked again, and a move of the window on the
// title. Every action is input through the window system; the checks read the
// dialog's state and what the window shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <concepts>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "calculation/TableTexts.h"
#include "tests/ui/user_session.h"

namespace {

using namespace user_session;

constexpr COLORREF kTintFill[3] = {RGB(0, 128, 128), RGB(128, 0, 128), RGB(140, 110, 0)};

CRect RectOf(const LayoutBox& b) { return CRect(b.x, b.y, b.x + b.w, b.y + b.h); }

std::string TextOf(const CWnd& window)
{
    CString text;
    window.GetWindowText(text);
    return text.str();
}

// The texts the last paint of the table drew (digit strings without their
// exponents), cell by cell.
std::vector<std::string> PaintedTexts(const CPropertiesDlg& dlg)
{
    std::vector<std::string> texts(dlg.m_summaryText, dlg.m_summaryText + 4);
    for (int cell = 0; cell < kShownRows; ++cell)
        for (int column : {0, 1})
            if (SummaryIndexOfRow(cell) < 0 && IsHalfDrawn(dlg.m_calc.m_displayRegion, column))
                texts.push_back(dlg.m_cellText[column][cell]);
    return texts;
}

// The same texts as the calculation alone gives them.
std::vector<std::string> TextsOf(const CPropertiesCalc& calc)
{
    std::vector<std::string> texts;
    for (int k = 0; k < 4; ++k)
        texts.push_back(calc.FormatSignificant(calc.m_summary[k], false));
    for (int cell = 0; cell < kShownRows; ++cell)
        for (int column : {0, 1})
            if (SummaryIndexOfRow(cell) < 0 && IsHalfDrawn(calc.m_displayRegion, column))
                texts.push_back(calc.FormatSignificant(calc.m_shown[column][cell], false));
    return texts;
}

// ---- What a user does ----

// One step up of the digit count: a click on the up-down's upper half.
void ClickDigitsUp(CPropertiesDlg& dlg)
{
    CWnd* updown = dlg.GetDlgItem(1025);
    CRect r;
    updown->GetClientRect(&r);
    SimulateMouse(updown, WM_LBUTTONDOWN, CPoint(r.Width() / 2, 1));
    SimulateMouse(updown, WM_LBUTTONUP, CPoint(r.Width() / 2, 1));
}

int UpDownPosition(CPropertiesDlg& dlg) { return static_cast<CSpinButtonCtrl*>(dlg.GetDlgItem(1025))->GetPos(); }

TEST(WindowCommands, ClearKeepsDigitsLookAndUnitsAndLeavesNothingToCalculate)
{
    DialogDriver d;
    CPropertiesDlg& dlg = d.dlg;
    Picture emptyTable, emptyLabel;
    const Steps settings = {
        [&] {
            for (int i = 0; i < 3; ++i)
                ClickDigitsUp(dlg);
        },
        Until("12 digits", [&] { return dlg.m_calc.m_digits == 12; }),
        [&] { SimulateClick(&dlg.m_colorCheck); },
        Until("the coloured look", [&] { return dlg.m_colorOn && dlg.m_colorPainted == dlg.m_colorOn; }),
        [&] { SimulateListPick(&dlg.m_resultUnitsCombo, UnitTechnical); },
        Until("technical results", [&] { return dlg.m_calc.m_resultUnits == UnitTechnical; }),
        [&] { SimulateListPick(&dlg.m_argumentUnitsCombo, UnitBritish); },
        Until("British arguments", [&] { return dlg.m_calc.m_argumentUnits == UnitBritish; }),
        [&] {
            emptyTable = Capture(d, d.TableRect());
            emptyLabel = Capture(d, RectOf(dlg.m_argLabelClient));
        },
    };
    // 145.0377 lbf/in2 and 572 °F: 10 bar and 300 °C.
    const Steps calculateAndSelect = EnterArguments(d, ModePT, "145.0377", "572", true) +
                                     Steps{
                                         [&] { ClickAt(d, ValuePoint(dlg, 1, RowEnthalpy)); },
                                         Until("a selected value", [&] { return dlg.m_selectedRow[1] == RowEnthalpy; }),
                                         [&] {
                                             ASSERT_GT(Differing(Capture(d, d.TableRect()), emptyTable), 0u)
                                                 << "no values shown";
                                             SimulateClick(&dlg.m_clearButton);
                                         },
                                         Until("no mode", [&] { return dlg.m_calc.m_modeCode == -1; }),
                                     };
    const Steps checks = {[&] {
        EXPECT_EQ(dlg.m_calc.m_digits, 12);
        EXPECT_EQ(UpDownPosition(dlg), 12);
        CString digits;
        dlg.GetDlgItemText(1026, digits);
        EXPECT_EQ(digits, "12");
        EXPECT_TRUE(dlg.m_colorOn);
        EXPECT_EQ(dlg.m_colorCheck.GetCheck(), 1);
        EXPECT_EQ(dlg.m_calc.m_resultUnits, UnitTechnical);
        EXPECT_EQ(dlg.m_resultUnitsCombo.GetCurSel(), UnitTechnical);
        EXPECT_EQ(dlg.m_calc.m_argumentUnits, UnitBritish);
        EXPECT_EQ(dlg.m_argumentUnitsCombo.GetCurSel(), UnitBritish);
        for (int i = 0; i < kModeButtonCount; ++i)
            EXPECT_EQ(dlg.m_modeButtons[i].GetCheck(), 0) << "mode button " << i;
        EXPECT_FALSE(dlg.m_firstEdit.IsWindowEnabled());
        EXPECT_FALSE(dlg.m_secondEdit.IsWindowEnabled());
        EXPECT_FALSE(dlg.m_calculateButton.IsWindowEnabled());
        EXPECT_EQ(TextOf(dlg.m_firstEdit), "");
        EXPECT_EQ(TextOf(dlg.m_secondEdit), "");
        EXPECT_EQ(dlg.m_resultState, -1);
        EXPECT_EQ(std::vector<int>(dlg.m_selectedRow, dlg.m_selectedRow + 3), std::vector<int>(3, -1));
        // The coloured table without values or frame, the label box without letters.
        EXPECT_EQ(Differing(Capture(d, d.TableRect()), emptyTable), 0u);
        EXPECT_EQ(Differing(Capture(d, RectOf(dlg.m_argLabelClient)), emptyLabel), 0u);
    }};
    RunAsUser(d, LeaveTitle(d) + settings + calculateAndSelect + checks, ScreenTitle);
}

TEST(WindowCommands, WindowButtonTwiceGivesBackTheWindowOfBefore)
{
    DialogDriver d;
    CPropertiesDlg& dlg = d.dlg;
    CRect before;
    Picture table;
    std::vector<std::string> texts;
    const Steps steps = {
        [&] {
            dlg.GetWindowRect(&before);
            table = Capture(d, d.TableRect());
            texts = PaintedTexts(dlg);
            SimulateClick(&dlg.m_windowButton);
        },
        Until("the large window", [&] { return dlg.m_sizeState == 1 && dlg.IsWindowVisible(); }),
        [&] {
            CRect large;
            dlg.GetWindowRect(&large);
            EXPECT_EQ(dlg.m_tableFontHeight, 16);
            EXPECT_EQ(large.TopLeft(), before.TopLeft());
            EXPECT_GT(large.Width(), before.Width());
            EXPECT_GT(large.Height(), before.Height());
            EXPECT_GT(dlg.m_tableRect.w, table.area.Width());
            // The larger table is drawn to its corners, with the result and the
            // arguments of before.
            EXPECT_TRUE(TableShown(d));
            EXPECT_EQ(dlg.m_resultState, 0);
            EXPECT_EQ(PaintedTexts(dlg), texts);
            EXPECT_EQ(TextOf(dlg.m_firstEdit), "10");
            EXPECT_EQ(TextOf(dlg.m_secondEdit), "2000");
            EXPECT_TRUE(dlg.m_firstEdit.IsWindowVisible());
            SimulateClick(&dlg.m_windowButton);
        },
        Until("the normal window", [&] { return dlg.m_sizeState == 0 && dlg.IsWindowVisible(); }),
        [&] {
            CRect after;
            dlg.GetWindowRect(&after);
            EXPECT_EQ(after, before);
            EXPECT_EQ(dlg.m_tableFontHeight, 14);
            EXPECT_EQ(Differing(Capture(d, d.TableRect()), table), 0u);
            EXPECT_EQ(TextOf(dlg.m_firstEdit), "10");
            EXPECT_EQ(TextOf(dlg.m_secondEdit), "2000");
        },
    };
    RunAsUser(d, LeaveTitle(d) + EnterArguments(d, ModePH, "10", "2000", true) + steps, ScreenTitle);
}

enum Corner { TopLeft, TopRight, BottomRight, BottomLeft };
constexpr const char* kCornerNames[] = {"top-left", "top-right", "bottom-right", "bottom-left"};

// A square at a corner of the table.
CRect CornerBox(const CRect& table, int corner)
{
    constexpr int kSide = 40;
    const int x = corner == TopLeft || corner == BottomLeft ? table.left : table.right - kSide;
    const int y = corner == TopLeft || corner == TopRight ? table.top : table.bottom - kSide;
    return CRect(x, y, x + kSide, y + kSide);
}

std::array<Picture, 4> CaptureCorners(DialogDriver& d)
{
    std::array<Picture, 4> corners;
    for (int c = 0; c < 4; ++c)
        corners[static_cast<size_t>(c)] = Capture(d, CornerBox(d.TableRect(), c));
    return corners;
}

bool CornerChanged(DialogDriver& d, const std::array<Picture, 4>& old, int corner)
{
    return Differing(Capture(d, CornerBox(d.TableRect(), corner)), old[static_cast<size_t>(corner)]) > 0;
}

TEST(WindowCommands, ColourClicksPlayTheFourTransitionsInTurn)
{
    struct Row {
        const char* name;
        int transition;
        BOOL colourOn;
        int entering;  // the corner the new look moves in from
    };
    static const Row rows[] = {
        {"first click: coloured, from the top-left", 1, TRUE, TopLeft},
        {"second click: grey, from the bottom-right", 3, FALSE, BottomRight},
        {"third click: coloured, at the bottom-left", 4, TRUE, BottomLeft},
        {"fourth click: grey, from the top-right", 2, FALSE, TopRight},
    };
    DialogDriver d;
    CPropertiesDlg& dlg = d.dlg;
    Picture grey;
    std::array<Picture, 4> old;
    Steps steps = {[&] { grey = Capture(d, d.TableRect()); }};
    for (const Row& row : rows) {
        steps = steps + Steps{
                            [&] {
                                old = CaptureCorners(d);
                                SimulateClick(&dlg.m_colorCheck);
                            },
                            Until("the new look entering", [&] { return CornerChanged(d, old, row.entering); }),
                            [&] {
                                SCOPED_TRACE(row.name);
                                EXPECT_EQ(dlg.m_colorTransition, row.transition);
                                EXPECT_EQ(dlg.m_colorOn, row.colourOn);
                                ASSERT_NE(dlg.m_colorPainted, dlg.m_colorOn) << "the transition is over already";
                                for (int c = 0; c < 4; ++c) {
                                    if (c != row.entering) {
                                        EXPECT_FALSE(CornerChanged(d, old, c)) << kCornerNames[c];
                                    }
                                }
                            },
                            Until("the end of the transition", [&] { return dlg.m_colorPainted == dlg.m_colorOn; }),
                            [&] {
                                SCOPED_TRACE(row.name);
                                EXPECT_EQ(dlg.m_colorCheck.GetCheck(), row.colourOn ? 1 : 0);
                                for (int c = 0; c < 4; ++c)
                                    EXPECT_TRUE(CornerChanged(d, old, c)) << kCornerNames[c];
                            },
                        };
    }
    steps = steps + Steps{[&] {
                EXPECT_EQ(dlg.m_colorOn, FALSE);
                EXPECT_EQ(dlg.m_colorTransition, 2);
                EXPECT_EQ(Differing(Capture(d, d.TableRect()), grey), 0u);
            }};
    RunAsUser(d, LeaveTitle(d) + steps, ScreenTitle);
}

TEST(WindowCommands, WindowButtonDuringAColourTransitionRunsAfterIt)
{
    DialogDriver d;
    CPropertiesDlg& dlg = d.dlg;
    CRect before;
    std::array<Picture, 4> old;
    bool clickedInTransition = false;
    int sizeStateAtClick = 0;
    Picture shown;
    const Steps steps = {
        [&] {
            dlg.GetWindowRect(&before);
            old = CaptureCorners(d);
            SimulateClick(&dlg.m_colorCheck);
        },
        Until("the transition under way", [&] { return CornerChanged(d, old, TopLeft); }),
        [&] {
            SimulateClick(&dlg.m_windowButton);
            // Runs once the click has reached the button.
            PostTask([&] {
                clickedInTransition = dlg.m_colorPainted != dlg.m_colorOn;
                sizeStateAtClick = dlg.m_sizeState;
            });
        },
        Until("the large window", [&] { return dlg.m_sizeState == 1 && dlg.m_colorPainted == dlg.m_colorOn; }),
        [&] {
            ASSERT_TRUE(clickedInTransition);
            EXPECT_EQ(sizeStateAtClick, -1) << "the window was rebuilt under the running transition";
            CRect large;
            dlg.GetWindowRect(&large);
            EXPECT_EQ(large.TopLeft(), before.TopLeft());
            EXPECT_GT(large.Width(), before.Width());
            EXPECT_EQ(dlg.m_tableFontHeight, 16);
            EXPECT_TRUE(dlg.IsWindowVisible());
            EXPECT_EQ(d.TablePixel(dlg.m_cellWidth - 12, 3), kTintFill[0]);
            EXPECT_TRUE(TableShown(d));
            shown = Capture(d, d.TableRect());
            d.InvalidateTable();
        },
        // The table as a fresh paint draws it.
        [&] { EXPECT_EQ(Differing(Capture(d, d.TableRect()), shown), 0u); },
    };
    RunAsUser(d, LeaveTitle(d) + EnterArguments(d, ModePH, "10", "2000", true) + steps, ScreenTitle);
}

// Clicks made while a change of look plays reach the window after it, in
// their order: "Очистить" first, then "Рассчитать", still enabled when it was
// clicked, then "ts". With no mode left there is nothing to calculate, so the
// table stays empty and a click on a value copies nothing.
TEST(WindowCommands, CalculateClickedAfterClearDuringAChangeOfLookShowsNoValues)
{
    DialogDriver d;
    CPropertiesDlg& dlg = d.dlg;
    std::array<Picture, 4> old;
    bool heldByTheTransition = false;
    Picture afterTheClicks;
    const Steps steps = {
        [&] {
            old = CaptureCorners(d);
            SimulateClick(&dlg.m_colorCheck);
        },
        Until("the transition under way", [&] { return CornerChanged(d, old, TopLeft); }),
        [&] {
            ASSERT_TRUE(dlg.m_calculateButton.IsWindowEnabled());
            SimulateClick(&dlg.m_clearButton);
            SimulateClick(&dlg.m_calculateButton);
            SimulateClick(&dlg.m_modeButtons[ButtonOfMode(ModeTs)]);
            // Runs once the three clicks have reached their buttons.
            PostTask(
                [&] { heldByTheTransition = dlg.m_colorPainted != dlg.m_colorOn && dlg.m_calc.m_modeCode == ModePs; });
        },
        Until("the ts mode after the transition",
              [&] { return dlg.m_calc.m_modeCode == ModeTs && dlg.m_colorPainted == dlg.m_colorOn; }),
        [&] {
            ASSERT_TRUE(heldByTheTransition) << "the clicks did not wait for the transition";
            EXPECT_EQ(dlg.m_resultState, -1);
            EXPECT_FALSE(dlg.m_haveResult);
            EXPECT_FALSE(dlg.m_calculateButton.IsWindowEnabled());
            EXPECT_EQ(TextOf(dlg.m_firstEdit), "");
            dlg.CopyToClipboard("marker");
            ClickAt(d, ValuePoint(dlg, 0, RowEnthalpy));
        },
        [&] {
            EXPECT_EQ(ClipboardText(), "marker");
            EXPECT_EQ(std::vector<int>(dlg.m_selectedRow, dlg.m_selectedRow + 3), std::vector<int>(3, -1));
            afterTheClicks = Capture(d, d.TableRect());
            SimulateClick(&dlg.m_clearButton);
        },
        // The table as "Очистить" alone leaves it.
        Until("no mode", [&] { return dlg.m_calc.m_modeCode == -1; }),
        [&] { EXPECT_EQ(Differing(afterTheClicks, Capture(d, d.TableRect())), 0u) << "values shown"; },
    };
    RunAsUser(d, LeaveTitle(d) + EnterArguments(d, ModePs, "10", "", true) + steps, ScreenTitle);
}

TEST(WindowCommands, ResultUnitsTakeEffectAtTheNextCalculation)
{
    DialogDriver d;
    CPropertiesDlg& dlg = d.dlg;
    CPropertiesCalc siAt9, siAt10, technicalAt10;
    CalculateAlone(siAt9, ModePT, "10", "300", UnitSI, UnitSI, 9);
    CalculateAlone(siAt10, ModePT, "10", "300", UnitSI, UnitSI, 10);
    CalculateAlone(technicalAt10, ModePT, "10", "300", UnitSI, UnitTechnical, 10);
    ASSERT_NE(TextsOf(siAt10), TextsOf(technicalAt10));
    ASSERT_NE(TextsOf(siAt9), TextsOf(siAt10));
    Picture before;
    const Steps steps = {
        [&] {
            EXPECT_EQ(PaintedTexts(dlg), TextsOf(siAt9));
            SimulateListPick(&dlg.m_resultUnitsCombo, UnitTechnical);
        },
        Until("technical results", [&] { return dlg.m_calc.m_resultUnits == UnitTechnical; }),
        // The next paint, with a digit more, still shows the numbers in SI units.
        [&] { ClickDigitsUp(dlg); },
        Until("10 digits", [&] { return dlg.m_calc.m_digits == 10; }),
        [&] {
            EXPECT_EQ(PaintedTexts(dlg), TextsOf(siAt10));
            before = Capture(d, d.TableRect());
            SimulateKey(VK_RETURN);
        },
        Until("the technical numbers", [&] { return PaintedTexts(dlg) == TextsOf(technicalAt10); }),
        [&] { EXPECT_GT(Differing(Capture(d, d.TableRect()), before), 0u); },
    };
    RunAsUser(d, LeaveTitle(d) + EnterArguments(d, ModePT, "10", "300", true) + steps, ScreenTitle);
}

TEST(WindowCommands, ArgumentUnitsShowAResultOnlyIfOneWasCalculated)
{
    // 1 bar and 20 °C is water; 20 °F is below the freezing point; 1 kgf/cm2
    // and 20 °C is water again.
    struct Row {
        const char* name;
        bool calculate;
        bool clearAndTypeAgain;
        int resultState;  // once the arguments are acceptable again
    };
    const Row rows[] = {
        {"typed, never calculated", false, false, -1},
        {"calculated", true, false, 0},
        {"calculated, then cleared and typed again", true, true, -1},
    };
    CPropertiesCalc shown;
    CalculateAlone(shown, ModePT, "1", "20", UnitSI, UnitSI, 11);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DialogDriver d;
        CPropertiesDlg& dlg = d.dlg;
        Picture empty;
        Steps steps = LeaveTitle(d) + Steps{[&] { empty = Capture(d, d.TableRect()); }} +
                      EnterArguments(d, ModePT, "1", "20", row.calculate);
        if (row.clearAndTypeAgain) {
            steps = steps +
                    Steps{[&] { SimulateClick(&dlg.m_clearButton); },
                          Until("no mode", [&] { return dlg.m_calc.m_modeCode == -1; })} +
                    EnterArguments(d, ModePT, "1", "20", false);
        }
        steps = steps + Steps{
                            [&] {
                                EXPECT_TRUE(dlg.m_calculateButton.IsWindowEnabled());
                                SimulateListPick(&dlg.m_argumentUnitsCombo, UnitBritish);
                            },
                            Until("British arguments", [&] { return dlg.m_calc.m_argumentUnits == UnitBritish; }),
                            [&] {
                                EXPECT_EQ(dlg.m_resultState, -1);
                                EXPECT_EQ(dlg.m_calc.m_argumentsValid, 0);
                                EXPECT_FALSE(dlg.m_calculateButton.IsWindowEnabled());
                                ClickDigitsUp(dlg);  // a repaint of the table
                            },
                            Until("10 digits", [&] { return dlg.m_calc.m_digits == 10; }),
                            [&] {
                                EXPECT_EQ(Differing(Capture(d, d.TableRect()), empty), 0u)
                                    << "values of unacceptable arguments";
                                SimulateListPick(&dlg.m_argumentUnitsCombo, UnitTechnical);
                            },
                            Until("technical arguments", [&] { return dlg.m_calc.m_argumentUnits == UnitTechnical; }),
                            [&] {
                                EXPECT_TRUE(dlg.m_calculateButton.IsWindowEnabled());
                                EXPECT_EQ(dlg.m_resultState, row.resultState);
                                ClickDigitsUp(dlg);
                            },
                            Until("11 digits", [&] { return dlg.m_calc.m_digits == 11; }),
                            [&] {
                                const size_t differing = Differing(Capture(d, d.TableRect()), empty);
                                if (row.resultState < 0) {
                                    EXPECT_EQ(differing, 0u) << "values shown with no calculation made";
                                } else {
                                    EXPECT_GT(differing, 0u);
                                    EXPECT_EQ(PaintedTexts(dlg), TextsOf(shown));
                                }
                            },
                        };
        RunAsUser(d, steps, ScreenTitle);
    }
}

TEST(WindowCommands, ModeButtonEmptiesTheArgumentsEvenWhenAlreadyChecked)
{
    struct Row {
        const char* name;
        int mode;
    };
    const Row rows[] = {
        {"the checked button again", ModePH},
        {"another button", ModePT},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DialogDriver d;
        CPropertiesDlg& dlg = d.dlg;
        const Steps steps = {
            [&] { ClickAt(d, ValuePoint(dlg, 1, RowEnthalpy)); },
            Until("a selected value", [&] { return dlg.m_selectedRow[1] == RowEnthalpy; }),
            [&] { SimulateClick(&dlg.m_modeButtons[ButtonOfMode(row.mode)]); },
            Until("empty arguments", [&] { return TextOf(dlg.m_firstEdit).empty(); }),
            [&] {
                EXPECT_EQ(dlg.m_calc.m_modeCode, row.mode);
                EXPECT_EQ(TextOf(dlg.m_secondEdit), "");
                EXPECT_EQ(dlg.m_firstText, "");
                EXPECT_EQ(dlg.m_secondText, "");
                EXPECT_EQ(dlg.m_calc.m_firstArg, "");
                EXPECT_EQ(dlg.m_calc.m_secondArg, "");
                EXPECT_EQ(dlg.m_calc.m_argumentsValid, 0);
                EXPECT_FALSE(dlg.m_calculateButton.IsWindowEnabled());
                EXPECT_TRUE(dlg.m_secondEdit.IsWindowEnabled());
                EXPECT_EQ(CWnd::GetFocus(), &dlg.m_firstEdit);
                EXPECT_EQ(std::vector<int>(dlg.m_selectedRow, dlg.m_selectedRow + 3), std::vector<int>(3, -1));
                for (int i = 0; i < kModeButtonCount; ++i)
                    EXPECT_EQ(dlg.m_modeButtons[i].GetCheck(), i == ButtonOfMode(row.mode) ? 1 : 0) << "button " << i;
            },
        };
        RunAsUser(d, LeaveTitle(d) + EnterArguments(d, ModePH, "10", "2000", true) + steps, ScreenTitle);
    }
}

// The rows of the caption's ink in a strip down the middle of the title panel.
CRect CaptionBox(DialogDriver& d)
{
    const CPoint middle = Middle(d.dlg.m_titlePanel);
    const CRect strip(middle.x - 20, d.dlg.m_titlePanel.y, middle.x + 20, d.dlg.m_titlePanel.y + d.dlg.m_titlePanel.h);
    // The light caption against the blue panel, the grey header and the shadows.
    return BoxWhere(d, strip, [](COLORREF c) { return std::min({GetRValue(c), GetGValue(c), GetBValue(c)}) > 190; });
}

// Holds the session until the caption has kept its place for three frames of
// the scroll; the place is left in *box.
Step UntilCaptionStill(DialogDriver& d, CRect* box)
{
    auto since = std::make_shared<Clock::time_point>();
    return Until("the caption standing still", [&d, box, since] {
        const CRect now = CaptionBox(d);
        if (now != *box) {
            *box = now;
            *since = Clock::now();
            return false;
        }
        return Clock::now() - *since >= std::chrono::milliseconds(150);
    });
}

TEST(WindowCommands, MovingTheWindowOnTheTitleStopsTheScroll)
{
    DialogDriver d;
    CPropertiesDlg& dlg = d.dlg;
    CRect moving, still, before;
    const Steps steps = {
        // Back on the title with a right click, which starts the scroll.
        [&] {
            SimulateMouse(&dlg, WM_RBUTTONDOWN, Middle(dlg.m_tableRect));
            SimulateMouse(&dlg, WM_RBUTTONUP, Middle(dlg.m_tableRect));
        },
        [&] {
            ASSERT_EQ(dlg.m_screen, ScreenTitle);
            EXPECT_EQ(dlg.m_titleLoop, -1);
            moving = CaptionBox(d);
        },
        Until("the caption moving", [&] { return CaptionBox(d) != moving; }),
        [&] {
            dlg.GetWindowRect(&before);
            dlg.SetWindowPos(nullptr, before.left + 30, before.top + 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        },
        UntilCaptionStill(d, &still),
        Pause(400),
        [&] {
            ASSERT_FALSE(still.IsRectEmpty());
            EXPECT_EQ(CaptionBox(d), still) << "the caption goes on moving";
            EXPECT_EQ(dlg.m_titleLoop, 0);
            EXPECT_EQ(dlg.m_screen, ScreenTitle);
            // The still frame: the caption in the middle of the panel.
            EXPECT_NEAR(still.CenterPoint().y, Middle(dlg.m_titlePanel).y, 6);
            CRect moved;
            dlg.GetWindowRect(&moved);
            EXPECT_EQ(moved.TopLeft(), CPoint(before.left + 30, before.top + 20));
            EXPECT_EQ(moved.Size(), before.Size());
        },
    };
    RunAsUser(d, LeaveTitle(d) + steps, ScreenTitle);
}

}  // namespace
