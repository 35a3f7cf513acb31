// The mouse on the main window, worked as a user works it: a click during the
// opening, the click that leaves the title, a right click back to it, holding
// a symbol button for its caption popup, and values selected by the release.
// Every action is input through the window system; the checks read the
// dialog's state and what the window shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <concepts>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "calculation/TableTexts.h"
#include "tests/ui/user_session.h"

namespace {

using namespace user_session;

constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kGreyFill = RGB(160, 160, 160);
constexpr COLORREF kPopupGreyStart = RGB(140, 145, 140);

// The controls of the working view, which the title hides.
constexpr int kWorkControls[] = {1022, 1006, 1007, 1033, 1034, 1010, 1011, 1000, 1001, 1002, 1003,
                                 1004, 1005, 1027, 1026, 1025, 1030, 1031, 1035, 1036, 1037};

CRect RectOf(const LayoutBox& b) { return CRect(b.x, b.y, b.x + b.w, b.y + b.h); }

// ---- What a user does ----

int VisibleWorkControls(const CPropertiesDlg& dlg)
{
    // IsWindowVisible also asks whether the parent window is visible, so a hidden dialog counts as
    // zero controls whatever their own state.
    int n = 0;
    for (int id : kWorkControls)
        n += dlg.GetDlgItem(id)->IsWindowVisible() ? 1 : 0;
    return n;
}

// The title stands on the screen: the panel's blue at its bottom.
bool TitleShown(DialogDriver& d)
{
    const LayoutBox& p = d.dlg.m_titlePanel;
    // The screen number alone could change before the title is painted, so a pixel of the panel's
    // last row is read as well. Its blue must exceed its red by more than 50, which a grey such as
    // 192, 192, 192 cannot do.
    const COLORREF c = d.Pixel(p.x + 10, p.y + p.h - 1);
    return d.dlg.m_screen == ScreenTitle && GetBValue(c) > GetRValue(c) + 50;
}

// The rows of the caption's ink in a strip down the middle of the title panel.
CRect CaptionBox(DialogDriver& d)
{
    const LayoutBox& p = d.dlg.m_titlePanel;
    const CPoint middle = Middle(p);
    const CRect strip(middle.x - 20, p.y, middle.x + 20, p.y + p.h);
    // The light caption against the blue panel, the grey header and the shadows.
    return BoxWhere(d, strip, [](COLORREF c) { return std::min({GetRValue(c), GetGValue(c), GetBValue(c)}) > 190; });
}

// The finished table as the painter composed it (table coordinates), placed
// where the window shows the table.
Picture ComposedTable(DialogDriver& d)
{
    // The memory context starts at 0, 0 while the area is where the table stands in the window, so
    // the pixels are read from 0 and kept under window coordinates. They are stored row by row,
    // the order of a picture taken from the screen, so that Differing can compare the two.
    const CDC* dc = d.dlg.m_memDC[0].get();
    Picture p{d.TableRect(), {}};
    for (int y = 0; y < p.area.Height(); ++y)
        for (int x = 0; x < p.area.Width(); ++x)
            p.pixels.push_back(dc->GetPixel(x, y));
    return p;
}

// The braces hold two pointers, which are not ints, so the vector is built from the range between
// them: three entries, for water, steam and the remaining one.
std::vector<int> Selection(const CPropertiesDlg& dlg) { return {dlg.m_selectedRow, dlg.m_selectedRow + 3}; }

// A selection frame of the dashed yellow lines around a value.
bool Framed(DialogDriver& d, POINT origin)
{
    const CSize size = d.dlg.m_valueFrameSize;
    // The far lines of the frame lie at origin plus size, hence the 1 added to the exclusive
    // edges: with origin 100 and width 60 the right line is at 160 and frame.right is 161. The
    // lines are dashed and may have gaps, so two opposite corners are read.
    CRect frame(origin.x, origin.y, origin.x + size.cx + 1, origin.y + size.cy + 1);
    frame.OffsetRect(d.dlg.m_tableRect.x, d.dlg.m_tableRect.y);
    return d.Pixel(frame.left, frame.top) == kYellow && d.Pixel(frame.right - 1, frame.bottom - 1) == kYellow;
}

CPoint CellMiddle(const CPropertiesDlg& dlg, int cell)
{
    // Cells are numbered down the columns, seven to a column: cell 19 is 19 / 7 = column 2 and 19
    // % 7 = row 5, and cell 20 is the one below it.
    return CPoint(dlg.m_tableRect.x + (cell / 7) * dlg.m_cellWidth + dlg.m_cellWidth / 2,
                  dlg.m_tableRect.y + (cell % 7) * dlg.m_rowHeight + dlg.m_rowHeight / 2);
}

// The area of a water (0) or steam (1) value.
CRect ValueArea(const CPropertiesDlg& dlg, int column, int cell)
{
    // The origins are in table coordinates; the offset below turns them into window coordinates,
    // which Capture and Part work with.
    const POINT o = column == 0 ? dlg.m_waterOrigin[cell] : dlg.m_steamOrigin[cell];
    CRect r(o.x, o.y, o.x + dlg.m_valueFrameSize.cx, o.y + dlg.m_valueFrameSize.cy);
    r.OffsetRect(dlg.m_tableRect.x, dlg.m_tableRect.y);
    return r;
}

CPoint BelowTheTable(const CPropertiesDlg& dlg)
{
    return CPoint(dlg.m_tableRect.x + 10, dlg.m_tableFrame.y + dlg.m_tableFrame.h + 3);
}

std::string TextOf(const CWnd& window)
{
    CString text;
    window.GetWindowText(text);
    return text.str();
}

// The click is sent while the opening plays, and the next step must find the screen, the press
// state and the hidden controls untouched. The rest shows that the opening still ends at the title
// and that the title then scrolls, which is proved by the caption changing its place.
TEST(WindowMouse, LeftClickDuringTheOpeningIsIgnored)
{
    DialogDriver d;
    CPropertiesDlg& dlg = d.dlg;
    CRect first;
    const Steps steps = {
        [&] {
            ASSERT_EQ(dlg.m_screen, ScreenOpening);
            ClickAt(d, Middle(dlg.m_titlePanel));
        },
        [&] {
            EXPECT_EQ(dlg.m_screen, ScreenOpening);
            EXPECT_EQ(dlg.m_pressState, -1);
            EXPECT_EQ(dlg.m_titleLoop, -1);
            EXPECT_EQ(VisibleWorkControls(dlg), 0);
        },
        // The opening runs on to the title, and the title scrolls.
        Until("the title", [&] { return dlg.m_screen == ScreenTitle; }),
        [&] { first = CaptionBox(d); },
        Until("the caption moving", [&] { return CaptionBox(d) != first; }),
        [&] {
            EXPECT_EQ(dlg.m_titleLoop, -1);
            EXPECT_EQ(dlg.m_pressState, -1);
            EXPECT_EQ(VisibleWorkControls(dlg), 0);
        },
    };
    RunAsUser(d, steps, ScreenOpening);
}

// The click must lead to the same view whether the title stood still or scrolled. m_titleLoop is
// -1 during a scroll and has to be 0 afterwards, or the scroll would go on over the working view.
TEST(WindowMouse, TitleClickShowsTheWorkingViewWithItsControls)
{
    struct Row {
        const char* name;
        bool scrolling;  // a right click on the title starts its scroll first
    };
    const Row rows[] = {
        {"the title standing still", false},
        {"the title scrolling", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DialogDriver d;
        CPropertiesDlg& dlg = d.dlg;
        Steps steps;
        if (row.scrolling) {
            steps = {[&] {
                         SimulateMouse(&dlg, WM_RBUTTONDOWN, Middle(dlg.m_titlePanel));
                         SimulateMouse(&dlg, WM_RBUTTONUP, Middle(dlg.m_titlePanel));
                     },
                     [&] { ASSERT_EQ(dlg.m_titleLoop, -1); }};
        }
        steps = steps + LeaveTitle(d) + Steps{[&] {
                    EXPECT_EQ(dlg.m_pressState, 0);
                    EXPECT_EQ(dlg.m_hotRow, -1);
                    EXPECT_EQ(dlg.m_titleLoop, 0);
                    EXPECT_EQ(VisibleWorkControls(dlg), static_cast<int>(std::size(kWorkControls)));
                    // The screen is compared with the table the painter holds in memory, so a
                    // table still covered in part by the title, or not yet copied to the window,
                    // is found.
                    EXPECT_EQ(Differing(Capture(d, d.TableRect()), ComposedTable(d)), 0u);
                    // Beside the table and the argument-label box the window is erased:
                    // nothing of the title is left.
                    CRect client;
                    dlg.GetClientRect(&client);
                    const CRect label = RectOf(dlg.m_argLabelClient);
                    const Picture window = Capture(d, client);
                    // The wrong pixels are counted and checked once after the loops, so a
                    // remainder of the title gives one message with its size and not one for each
                    // pixel.
                    int notFace = 0;
                    for (int y = client.top; y < client.bottom; ++y)
                        for (int x = client.left; x < client.right; ++x)
                            if (!d.TableRect().PtInRect(CPoint(x, y)) && !label.PtInRect(CPoint(x, y)))
                                notFace += window.At(x, y) != kFace;
                    EXPECT_EQ(notFace, 0);
                    // The label box was left out of the count above because it is not erased to
                    // the face colour; one pixel inside its border shows that it is drawn.
                    EXPECT_EQ(window.At(label.left + 2, label.top + 2), kWhite);
                }};
        RunAsUser(d, steps, ScreenTitle);
    }
}

// A trip to the title and back must cost nothing: the arguments, the mode, the result, the
// selection and the picture of the table are compared with those before the right click. The
// clipboard holds a marker, since drawing the selected value again must not copy it again.
TEST(WindowMouse, RightClickShowsTheTitleAndTheNextClickTheViewAsItWas)
{
    DialogDriver d;
    CPropertiesDlg& dlg = d.dlg;
    Picture table;
    const Steps steps = {
        [&] { ClickAt(d, ValuePoint(dlg, 1, RowEnthalpy)); },
        Until("a selected value", [&] { return dlg.m_selectedRow[1] == RowEnthalpy; }),
        [&] {
            table = Capture(d, d.TableRect());
            dlg.CopyToClipboard("marker");
            // Aimed at a water value while a steam value is selected, so that a right click
            // wrongly taken as a selection would show in the selection afterwards.
            SimulateMouse(&dlg, WM_RBUTTONDOWN, ValuePoint(dlg, 0, RowDensity));
            SimulateMouse(&dlg, WM_RBUTTONUP, ValuePoint(dlg, 0, RowDensity));
        },
        Until("the title", [&] { return TitleShown(d); }),
        [&] {
            EXPECT_EQ(dlg.m_titleLoop, -1);
            EXPECT_EQ(VisibleWorkControls(dlg), 0);
            EXPECT_GT(Differing(Capture(d, d.TableRect()), table), 0u);
            ClickAt(d, Middle(dlg.m_titlePanel));
        },
        Until("the working view", [&] { return TableShown(d); }),
        [&] {
            EXPECT_EQ(Differing(Capture(d, d.TableRect()), table), 0u);
            EXPECT_EQ(TextOf(dlg.m_firstEdit), "10");
            EXPECT_EQ(TextOf(dlg.m_secondEdit), "2000");
            EXPECT_EQ(Selection(dlg), (std::vector<int>{-1, RowEnthalpy, -1}));
            EXPECT_EQ(dlg.m_resultState, 0);
            EXPECT_EQ(dlg.m_calc.m_modeCode, ModePH);
            EXPECT_EQ(VisibleWorkControls(dlg), static_cast<int>(std::size(kWorkControls)));
            EXPECT_EQ(ClipboardText(), "marker") << "the selection was copied again";
        },
    };
    RunAsUser(d, LeaveTitle(d) + EnterArguments(d, ModePH, "10", "2000", true) + steps, ScreenTitle);
}

// The bounding box of the points of an area for which the test holds.
CRect BoxIn(const CRect& area, const std::function<bool(int x, int y)>& test)
{
    // The box starts inside out, so the first hit sets all four edges: in an area of 10 by 10 it
    // starts as 10, 10, 0, 0 and a hit at 3, 4 makes it 3, 4, 4, 5. With no hit, left stays at the
    // far edge and the result is an empty rectangle.
    CRect box(area.right, area.bottom, area.left, area.top);
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (test(x, y))
                box = CRect(std::min<int>(box.left, x), std::min<int>(box.top, y), std::max<int>(box.right, x + 1),
                            std::max<int>(box.bottom, y + 1));
    return box.left < box.right ? box : CRect();
}

// A symbol button with the pixel to its right and below, where a pressed symbol reaches.
CRect ButtonArea(int cell)
{
    const RECT& b = g_symbolButtons[cell];
    return CRect(b.left, b.top, b.right + 2, b.bottom + 2);
}

// Held down, the symbol and its shadow (the ink on the grey look's fill)
// stand one pixel right and down.
void ExpectSymbolPressed(const Picture& held, const Picture& unpressed, int cell)
{
    // The fill is what is not ink, so this works in the grey look alone. An empty box would mean
    // that no symbol was found, and the comparison below would then hold for nothing.
    const CRect was = BoxIn(ButtonArea(cell), [&](int x, int y) { return unpressed.At(x, y) != kGreyFill; });
    ASSERT_FALSE(was.IsRectEmpty());
    CRect moved = was;
    moved.OffsetRect(1, 1);
    EXPECT_EQ(BoxIn(ButtonArea(cell), [&](int x, int y) { return held.At(x, y) != kGreyFill; }), moved);
    // Equal boxes only show that the outline has moved. Here each pixel of the old box is compared
    // with the one right of and below it in the held picture, so the symbol must also have kept
    // its shape.
    int wrong = 0;
    for (int y = was.top; y < was.bottom; ++y)
        for (int x = was.left; x < was.right; ++x)
            wrong += held.At(x + 1, y + 1) != unpressed.At(x, y);
    EXPECT_EQ(wrong, 0);
}

// The popup of a lower-row cell of the first column: a box right of the
// button, rising above the cell to 10 pixels below its top, in the grey
// look's start colour at its top.
void ExpectPopupBeside(const Picture& held, const Picture& unpressed, const CPropertiesDlg& dlg, int cell)
{
    // The pressed symbol differs from the unpressed picture too, so the button's area is left out
    // and what remains is the popup.
    const CRect button = ButtonArea(cell);
    const CRect box = BoxIn(
        held.area, [&](int x, int y) { return !button.PtInRect(CPoint(x, y)) && held.At(x, y) != unpressed.At(x, y); });
    ASSERT_FALSE(box.IsRectEmpty()) << "no popup";
    // The corner of the cell, found from its number with seven rows to a column. The popup's
    // bottom edge is exclusive, so at y0 + 10 its last row of pixels is y0 + 9.
    const int x0 = dlg.m_tableRect.x + (cell / 7) * dlg.m_cellWidth;
    const int y0 = dlg.m_tableRect.y + (cell % 7) * dlg.m_rowHeight;
    EXPECT_EQ(box.left, x0 + dlg.m_cellIndent + 4);
    EXPECT_EQ(box.bottom, y0 + 10);
    EXPECT_LT(box.top, y0);
    EXPECT_EQ(held.At(box.CenterPoint().x, box.top), kPopupGreyStart);
}

// The popup and the pressed symbol last from the press to the release, wherever the release falls.
// m_hotRow holds the pressed cell in the meantime and goes back to -1, and the table must then
// match the picture from before the press.
TEST(WindowMouse, HeldSymbolButtonShowsItsCaptionPopupUntilReleased)
{
    struct Row {
        const char* name;
        CPoint (*release)(const CPropertiesDlg&);
    };
    // The lambdas capture nothing and so convert to the plain function pointers of the row. The
    // steps refer to the rows and run after the loop has ended, so the table must last as long as
    // the session.
    static const Row rows[] = {
        {"released on the symbol", [](const CPropertiesDlg&) { return SymbolPoint(RowEnthalpy); }},
        {"released outside the window",
         [](const CPropertiesDlg& dlg) {
             CRect client;
             dlg.GetClientRect(&client);
             return CPoint(client.right + 40, client.bottom + 40);
         }},
    };
    // One session serves both rows, so the second press also shows that the first release left the
    // window ready for another. The unpressed picture is taken anew before each press.
    DialogDriver d;
    CPropertiesDlg& dlg = d.dlg;
    Picture unpressed;
    Steps steps = LeaveTitle(d);
    for (const Row& row : rows) {
        steps = steps + Steps{
                            [&] {
                                unpressed = Capture(d, d.TableRect());
                                SimulateMouse(&dlg, WM_LBUTTONDOWN, SymbolPoint(RowEnthalpy));
                            },
                            [&] {
                                SCOPED_TRACE(row.name);
                                EXPECT_EQ(dlg.m_hotRow, RowEnthalpy);
                                const Picture held = Capture(d, d.TableRect());
                                ExpectSymbolPressed(held, unpressed, RowEnthalpy);
                                ExpectPopupBeside(held, unpressed, dlg, RowEnthalpy);
                                SimulateMouse(&dlg, WM_LBUTTONUP, row.release(dlg));
                            },
                            [&] {
                                SCOPED_TRACE(row.name);
                                EXPECT_EQ(dlg.m_hotRow, -1);
                                EXPECT_EQ(Differing(Capture(d, d.TableRect()), unpressed), 0u)
                                    << "the popup or the pressed symbol";
                            },
                        };
    }
    RunAsUser(d, steps, ScreenTitle);
}

// The button goes down on one cell's symbol and up on another cell's value. The selection must
// follow the place of the release, and the press in between may change m_hotRow but neither the
// old selection nor the clipboard.
TEST(WindowMouse, SelectionIsDecidedByTheRelease)
{
    DialogDriver d;
    CPropertiesDlg& dlg = d.dlg;
    CPropertiesCalc alone;
    // Calculated apart from the dialog with the same mode and arguments, so the copied text is
    // compared with an expected value and not with what the dialog itself holds.
    CalculateAlone(alone, ModePH, "10", "2000");
    const Steps steps = {
        [&] { ClickAt(d, ValuePoint(dlg, 0, RowDensity)); },
        Until("the water density selected", [&] { return dlg.m_selectedRow[0] == RowDensity; }),
        [&] {
            dlg.CopyToClipboard("marker");
            SimulateMouse(&dlg, WM_LBUTTONDOWN, SymbolPoint(RowEnthalpy));
        },
        [&] {
            // The press alone leaves the selection and the clipboard alone.
            EXPECT_EQ(dlg.m_hotRow, RowEnthalpy);
            EXPECT_EQ(Selection(dlg), (std::vector<int>{RowDensity, -1, -1}));
            EXPECT_EQ(ClipboardText(), "marker");
            SimulateMouse(&dlg, WM_LBUTTONUP, ValuePoint(dlg, 1, RowEntropy));
        },
        [&] {
            EXPECT_EQ(dlg.m_hotRow, -1);
            // One value is selected at a time: choosing the steam entropy sets the water entry
            // back to -1, and the frame around the water density must go with it.
            EXPECT_EQ(Selection(dlg), (std::vector<int>{-1, RowEntropy, -1}));
            EXPECT_EQ(ClipboardText(), CString(CellText(alone, 1, RowEntropy, true)));
            EXPECT_TRUE(Framed(d, dlg.m_steamOrigin[RowEntropy]));
            EXPECT_FALSE(Framed(d, dlg.m_waterOrigin[RowDensity]));
        },
    };
    RunAsUser(d, LeaveTitle(d) + EnterArguments(d, ModePH, "10", "2000", true) + steps, ScreenTitle);
}

// A half that the last state drew and the new state leaves empty: a click
// there selects nothing that the painter shows, so nothing is framed or copied.
struct EmptiedHalfRow {
    const char* name;
    const char* firstP;
    const char* firstT;
    const char* secondP;
    const char* secondT;
    int secondRegion;
    int emptiedColumn;  // drawn for the first state, not for the second
};

// Each row is the other one reversed, so both halves are once the one that is emptied. Column 0 is
// water and column 1 steam.
constexpr EmptiedHalfRow kEmptiedHalfRows[] = {
    {"water at 100 bar 20 °C, then steam at 1 bar 300 °C", "100", "20", "1", "300", RegionSteam, 0},
    {"steam at 1 bar 300 °C, then water at 100 bar 20 °C", "1", "300", "100", "20", RegionWater, 1},
};

TEST(WindowMouse, AHalfTheNewStateLeavesEmptyIsNeitherFramedNorCopied)
{
    for (const EmptiedHalfRow& row : kEmptiedHalfRows) {
        SCOPED_TRACE(row.name);
        DialogDriver d;
        CPropertiesDlg& dlg = d.dlg;
        // With two halves, 1 - stale is the other one: in the first row 0 is emptied and 1 is
        // drawn.
        const int stale = row.emptiedColumn;
        const int drawn = 1 - stale;
        const Steps steps = {
            Until("the second state painted",
                  [&] {
                      // The region can be new while the window still shows the old state. The
                      // texts of the drawn half are what the last paint left, so once they match
                      // the present calculation the second state is on the screen.
                      return dlg.m_calc.m_displayRegion == row.secondRegion &&
                             dlg.m_cellText[drawn][RowEnthalpy] ==
                                 HalfValue(dlg.m_calc, drawn, RowEnthalpy, false).digits;
                  }),
            [&] {
                dlg.CopyToClipboard("marker");
                ClickAt(d, ValuePoint(dlg, stale, RowEnthalpy));
            },
            Until("the emptied half selected", [&] { return dlg.m_selectedRow[stale] == RowEnthalpy; }),
            Pause(100),
            [&] {
                // The click does set the selection entry, as the wait above has seen. What keeps
                // the frame and the copy away is that the half has no text: the value of the first
                // state must not be found there any more.
                EXPECT_TRUE(dlg.m_cellText[stale][RowEnthalpy].empty());
                EXPECT_FALSE(Framed(d, stale == 0 ? dlg.m_waterOrigin[RowEnthalpy] : dlg.m_steamOrigin[RowEnthalpy]));
                EXPECT_EQ(ClipboardText(), "marker");
            },
        };
        // Both states are entered in the same session, one after the other, because the second has
        // to replace values that were really drawn.
        RunAsUser(d,
                  LeaveTitle(d) + EnterArguments(d, ModePT, row.firstP, row.firstT, true) +
                      EnterArguments(d, ModePT, row.secondP, row.secondT, true) + steps,
                  ScreenTitle);
    }
}

// A value is selected again before each click, so that every place in the table has to clear a
// selection by itself and none passes because the row before it had cleared it.
TEST(WindowMouse, ReleaseAwayFromEveryValueClearsTheSelection)
{
    struct Row {
        const char* name;
        CPoint (*at)(const CPropertiesDlg&);
    };
    static const Row rows[] = {
        {"the selected cell's symbol button", [](const CPropertiesDlg&) { return SymbolPoint(RowEnthalpy); }},
        {"the selected cell's split line",
         [](const CPropertiesDlg& dlg) {
             const CPoint middle = CellMiddle(dlg, RowEnthalpy);
             // The split line lies one pixel above the middle of the cell: with a row height of 40
             // it is 19 pixels below the cell's top. It belongs to neither half, so a release
             // there hits no value.
             return CPoint(middle.x, dlg.m_tableRect.y + RowEnthalpy * dlg.m_rowHeight + dlg.m_rowHeight / 2 - 1);
         }},
        {"the critical-point note", [](const CPropertiesDlg& dlg) { return CellMiddle(dlg, 19); }},
        {"the legend", [](const CPropertiesDlg& dlg) { return CellMiddle(dlg, 20); }},
        {"below the table", [](const CPropertiesDlg& dlg) { return BelowTheTable(dlg); }},
    };
    DialogDriver d;
    CPropertiesDlg& dlg = d.dlg;
    Steps steps = LeaveTitle(d) + EnterArguments(d, ModePH, "10", "2000", true);
    for (const Row& row : rows) {
        steps = steps + Steps{
                            [&] { ClickAt(d, ValuePoint(dlg, 1, RowEnthalpy)); },
                            Until("a selected value", [&] { return dlg.m_selectedRow[1] == RowEnthalpy; }),
                            [&] {
                                dlg.CopyToClipboard("marker");
                                ClickAt(d, row.at(dlg));
                            },
                            [&] {
                                SCOPED_TRACE(row.name);
                                EXPECT_EQ(Selection(dlg), std::vector<int>(3, -1));
                                EXPECT_FALSE(Framed(d, dlg.m_steamOrigin[RowEnthalpy]));
                                EXPECT_EQ(ClipboardText(), "marker");
                            },
                        };
    }
    RunAsUser(d, steps, ScreenTitle);
}

// Two states without a result are tried. Before any calculation a click must select nothing; after
// a result has been lost to a change of units, the old selection must stay as it was, whether the
// click falls on a value, on a symbol button or outside the table.
TEST(WindowMouse, WithoutAResultAClickNeitherSelectsNorClears)
{
    struct Row {
        const char* name;
        CPoint (*at)(const CPropertiesDlg&);
    };
    static const Row rows[] = {
        {"another value", [](const CPropertiesDlg& dlg) { return ValuePoint(dlg, 0, RowDensity); }},
        {"a symbol button", [](const CPropertiesDlg&) { return SymbolPoint(RowEntropy); }},
        {"below the table", [](const CPropertiesDlg& dlg) { return BelowTheTable(dlg); }},
    };
    DialogDriver d;
    CPropertiesDlg& dlg = d.dlg;
    Picture empty, density;
    const Steps beforeAnyResult = {
        [&] {
            empty = Capture(d, d.TableRect());
            ClickAt(d, ValuePoint(dlg, 0, RowEnthalpy));
        },
        [&] { EXPECT_EQ(Selection(dlg), std::vector<int>(3, -1)) << "selected before any result"; },
    };
    // 1 bar and 20 °C is water; with British arguments 20 °F is not acceptable.
    const Steps selectThenLoseTheResult =
        EnterArguments(d, ModePT, "1", "20", true) +
        Steps{
            [&] { ClickAt(d, ValuePoint(dlg, 0, RowEnthalpy)); },
            Until("the water enthalpy selected", [&] { return dlg.m_selectedRow[0] == RowEnthalpy; }),
            [&] {
                // Pictured while the value is still drawn, because the change of units below takes
                // it away. Density is used as it is not the selected value, so no frame gets into
                // the picture.
                density = Capture(d, ValueArea(dlg, 0, RowDensity));
                SimulateListPick(&dlg.m_argumentUnitsCombo, UnitBritish);
            },
            Until("no result", [&] { return dlg.m_calc.m_argumentUnits == UnitBritish && dlg.m_resultState == -1; }),
        };
    Steps clicks;
    for (const Row& row : rows) {
        clicks = clicks + Steps{
                              [&] {
                                  dlg.CopyToClipboard("marker");
                                  ClickAt(d, row.at(dlg));
                              },
                              [&] {
                                  SCOPED_TRACE(row.name);
                                  EXPECT_EQ(Selection(dlg), (std::vector<int>{RowEnthalpy, -1, -1}));
                                  EXPECT_EQ(ClipboardText(), "marker");
                                  // The table is repainted all the same: its values are gone.
                                  const Picture emptyDensity = Part(empty, ValueArea(dlg, 0, RowDensity));
                                  // First makes sure that the value and the empty cell look
                                  // different; if they did not, the comparison after it would hold
                                  // even for a value left on the screen.
                                  EXPECT_GT(Differing(density, emptyDensity), 0u);
                                  EXPECT_EQ(Differing(Capture(d, emptyDensity.area), emptyDensity), 0u);
                              },
                          };
    }
    RunAsUser(d, LeaveTitle(d) + beforeAnyResult + selectThenLoseTheResult + clicks, ScreenTitle);
}

TEST(WindowMouse, DigitsTypedAfterClickingAValueGoToTheFocusedEdit)
{
    struct Row {
        const char* name;
        bool backToFirst;  // Up after the calculation
        const char* first;
        const char* second;
    };
    // In the first row the caret stands after the typed 300, so the 5 is added and gives 3005. In
    // the second row Up has selected the text 10, so the 5 replaces it and leaves 5.
    const Row rows[] = {
        {"the second edit, its text typed", false, "10", "3005"},
        {"the first edit, its text selected by Up", true, "5", "300"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DialogDriver d;
        CPropertiesDlg& dlg = d.dlg;
        CEdit* focused = row.backToFirst ? &dlg.m_firstEdit : &dlg.m_secondEdit;
        const Steps steps = {
            [&] {
                if (row.backToFirst)
                    SimulateKey(VK_UP);
            },
            [&] { ClickAt(d, ValuePoint(dlg, 1, RowEnthalpy)); },
            Until("a selected value", [&] { return dlg.m_selectedRow[1] == RowEnthalpy; }),
            [&] {
                // The table must not take the keyboard focus when it is clicked, or the digit
                // typed next would reach no edit.
                EXPECT_EQ(CWnd::GetFocus(), focused);
                SimulateTyping("5");
            },
            [&] {
                EXPECT_EQ(TextOf(dlg.m_firstEdit), row.first);
                EXPECT_EQ(TextOf(dlg.m_secondEdit), row.second);
                // The typed text reaches the calculation's arguments with the keystroke, with no
                // new calculation asked for.
                EXPECT_EQ(dlg.m_calc.m_firstArg, row.first);
                EXPECT_EQ(dlg.m_calc.m_secondArg, row.second);
            },
        };
        RunAsUser(d, LeaveTitle(d) + EnterArguments(d, ModePT, "10", "300", true) + steps, ScreenTitle);
    }
}

}  // namespace
