// The window layer on a screen of device pixel ratio 2 (run with
// QT_SCALE_FACTOR=2): every coordinate stays logical while surfaces and
// bitmaps hold twice as many pixels each way, and what is drawn is made at
// that resolution. A one-pixel line is two device pixels wide with no
// smoothing; text has its glyph edges at device pixels and its ink where the
// ratio-1 text has it, doubled; a block copy moves device pixels one to one;
// the main window keeps its ratio-1 layout and shows device pixels.
//
// Run with --print-layout, the program prints the main window's rectangles
// instead: the test runs itself that way at ratio 1 to compare.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "tests/ui/canvas.h"
#include "tests/ui/dialog_driver.h"
#include "tests/ui/user_session.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr int kRatio = 2;

// A memory context at ratio 1, for the picture a ratio-2 one is compared with.
struct AtRatioOne {
    AtRatioOne() { SetMemoryContextRatio(1); }
};
struct RatioOneCanvas : AtRatioOne, Canvas {
    RatioOneCanvas(int w, int h, COLORREF fill) : Canvas(w, h, fill) { SetMemoryContextRatio(0); }
};

bool IsInk(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 128; }

// How many aligned 2×2 blocks hold more than one colour: none when the
// picture is a ratio-1 picture doubled, whatever that picture is.
int MixedBlocks(const DevicePicture& p)
{
    int mixed = 0;
    for (int y = 0; y + 1 < p.height; y += 2) {
        for (int x = 0; x + 1 < p.width; x += 2) {
            const COLORREF c = p.At(x, y);
            mixed += p.At(x + 1, y) != c || p.At(x, y + 1) != c || p.At(x + 1, y + 1) != c;
        }
    }
    return mixed;
}

struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty = true;
};

// The bounding box of the device pixels for which the test holds.
Box BoxWhere(const DevicePicture& p, const std::function<bool(int x, int y)>& test)
{
    Box b;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if (!test(x, y))
                continue;
            if (b.empty)
                b = {x, y, x + 1, y + 1, false};
            b.left = std::min(b.left, x);
            b.top = std::min(b.top, y);
            b.right = std::max(b.right, x + 1);
            b.bottom = std::max(b.bottom, y + 1);
        }
    }
    return b;
}

Box InkBox(const DevicePicture& p)
{
    return BoxWhere(p, [&p](int x, int y) { return IsInk(p.At(x, y)); });
}

// A rectangle of a picture, from an even corner so that its 2×2 blocks are
// the picture's own.
DevicePicture Part(const DevicePicture& p, int left, int top, int width, int height)
{
    DevicePicture part;
    part.ratio = p.ratio;
    part.width = width;
    part.height = height;
    for (int y = top & ~1; y < (top & ~1) + height; ++y)
        for (int x = left & ~1; x < (left & ~1) + width; ++x)
            part.pixels.push_back(p.At(x, y));
    return part;
}

// ---- One-pixel lines ----

struct LineCase {
    const char* name;
    CPoint from;
    CPoint to;
    int widest;  // the longest run of line pixels across the line's direction
};

const LineCase kLines[] = {
    {"horizontal", {2, 3}, {14, 3}, 2}, {"vertical, upwards", {5, 16}, {5, 2}, 2},  {"diagonal", {2, 2}, {14, 14}, 3},
    {"shallow", {1, 1}, {25, 9}, 3},    {"steep, backwards", {20, 18}, {14, 2}, 3},
};

void DrawLine(CDC& dc, const LineCase& c)
{
    CPen pen(PS_SOLID, 1, kBlack);
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(c.from);
    dc.LineTo(c.to);
    dc.SelectObject(old);
}

TEST(DevicePixels, OneLogicalPixelLineIsTwoDevicePixelsWideAndUnsmoothed)
{
    constexpr int W = 30, H = 20;
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.name);
        Canvas two(W, H, kWhite);
        RatioOneCanvas one(W, H, kWhite);
        DrawLine(two.dc, c);
        DrawLine(one.dc, c);
        const DevicePicture p = PictureOf(&two.dc);
        ASSERT_EQ(p.ratio, kRatio);
        ASSERT_EQ(p.width, kRatio * W);
        ASSERT_EQ(PictureOf(&one.dc).ratio, 1);

        const bool xMajor = std::abs(c.to.x - c.from.x) >= std::abs(c.to.y - c.from.y);
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                const COLORREF px = p.At(x, y);
                ASSERT_TRUE(px == kBlack || px == kWhite) << "an in-between colour at device " << x << "," << y;
                if (px != kBlack)
                    continue;
                // Looks as the ratio-1 line: each device pixel on it lies on a
                // logical pixel of that line or beside one.
                bool near = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        near |= one.At(x / 2 + dx, y / 2 + dy) == kBlack;
                EXPECT_TRUE(near) << "device " << x << "," << y;
            }
        }
        // Every logical pixel of the ratio-1 line is (partly) covered, and
        // the end point stays out.
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                if (one.At(x, y) != kBlack)
                    continue;
                int covered = 0;
                for (int k = 0; k < 4; ++k)
                    covered += p.At(2 * x + k % 2, 2 * y + k / 2) == kBlack;
                EXPECT_GT(covered, 0) << "logical " << x << "," << y;
            }
        }
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(p.At(2 * c.to.x + k % 2, 2 * c.to.y + k / 2), kWhite);
        // Across the line, every row (or column) it passes holds one run of
        // two device pixels, a little more where a sloped line steps.
        const int first = 2 * std::min(xMajor ? c.from.x : c.from.y, xMajor ? c.to.x : c.to.y);
        const int last = 2 * std::max(xMajor ? c.from.x : c.from.y, xMajor ? c.to.x : c.to.y);
        for (int u = first; u < last; ++u) {
            int count = 0, runs = 0;
            bool inside = false;
            for (int v = 0; v < (xMajor ? p.height : p.width); ++v) {
                const bool on = (xMajor ? p.At(u, v) : p.At(v, u)) == kBlack;
                count += on;
                runs += on && !inside;
                inside = on;
            }
            if (count == 0)
                continue;  // the end point's square of a line drawn backwards
            EXPECT_EQ(runs, 1) << "across at " << u;
            EXPECT_GE(count, kRatio) << "across at " << u;
            EXPECT_LE(count, c.widest) << "across at " << u;
        }
    }
}

// ---- Text ----

struct TextCase {
    const char* face;
    int cellHeight;
    const char* text;
};

const TextCase kTexts[] = {
    {"Times New Roman Cyr", 15, "Энтальпия, кДж/кг"},
    {"Arial Cyr", 16, "1234567899 МПа"},
    {"Courier New Cyr", 15, "Cv Cp Pr"},
    {"Symbol", 19, "rlnmsb"},
};

DevicePicture DrawText(Canvas& c, const TextCase& t, CSize* extent)
{
    CFont font;
    font.CreateFont(t.cellHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_DONTCARE, t.face);
    CFont* old = c.dc.SelectObject(&font);
    c.dc.SetBkMode(TRANSPARENT);
    c.dc.SetTextColor(kBlack);
    c.dc.TextOut(6, 4, CString(t.text));
    *extent = c.dc.GetTextExtent(CString(t.text));
    c.dc.SelectObject(old);
    return PictureOf(&c.dc);
}

TEST(DevicePixels, TextHasItsGlyphEdgesAtDevicePixelsAndItsInkWhereRatioOneHasIt)
{
    constexpr int W = 200, H = 30;
    for (const TextCase& t : kTexts) {
        SCOPED_TRACE(t.face);
        Canvas two(W, H, kWhite);
        RatioOneCanvas one(W, H, kWhite);
        CSize extent2, extent1;
        const DevicePicture p2 = DrawText(two, t, &extent2);
        const DevicePicture p1 = DrawText(one, t, &extent1);
        ASSERT_EQ(p2.ratio, kRatio);
        ASSERT_EQ(p1.ratio, 1);
        // The layout is logical: the same extent at either ratio.
        EXPECT_EQ(extent2, extent1);

        const Box ink2 = InkBox(p2);
        const Box ink1 = InkBox(p1);
        ASSERT_FALSE(ink1.empty);
        ASSERT_FALSE(ink2.empty);
        // Its ink where the ratio-1 ink is, doubled, within a device pixel.
        EXPECT_NEAR(ink2.left, kRatio * ink1.left, 1);
        EXPECT_NEAR(ink2.right, kRatio * ink1.right, 1);
        EXPECT_NEAR(ink2.top, kRatio * ink1.top, 1);
        EXPECT_NEAR(ink2.bottom, kRatio * ink1.bottom, 1);

        // Glyph edges inside the 2×2 blocks: not the ratio-1 text doubled.
        int inkBlocks = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                inkBlocks += one.At(x, y) != kWhite;
        EXPECT_GT(MixedBlocks(p2), inkBlocks / 2) << "of " << inkBlocks << " inked logical pixels";
    }
}

// ---- Rounded rectangles and rounded clip regions ----

TEST(DevicePixels, RoundedFiguresAreMadeAtDevicePixels)
{
    constexpr int W = 40, H = 30;
    Canvas outlined(W, H, kWhite);
    {
        CPen pen(PS_SOLID, 1, kBlack);
        CBrush brush(kRed);
        CPen* oldPen = outlined.dc.SelectObject(&pen);
        CBrush* oldBrush = outlined.dc.SelectObject(&brush);
        outlined.dc.RoundRect(3, 2, 33, 22, 12, 12);
        outlined.dc.SelectObject(oldPen);
        outlined.dc.SelectObject(oldBrush);
    }
    const DevicePicture p = PictureOf(&outlined.dc);
    ASSERT_EQ(p.ratio, kRatio);
    // Across the middle row (device y 24) and column (x 36): white, two
    // device pixels of pen, the fill, two of pen, white; the right and bottom
    // edges (device 66 and 44) left out as at ratio 1.
    const struct {
        int x, y;
        COLORREF colour;
    } expected[] = {{5, 24, kWhite}, {6, 24, kBlack},  {7, 24, kBlack},  {8, 24, kRed},
                    {63, 24, kRed},  {64, 24, kBlack}, {65, 24, kBlack}, {66, 24, kWhite},
                    {36, 3, kWhite}, {36, 4, kBlack},  {36, 5, kBlack},  {36, 6, kRed},
                    {36, 41, kRed},  {36, 42, kBlack}, {36, 43, kBlack}, {36, 44, kWhite}};
    for (const auto& e : expected)
        EXPECT_EQ(p.At(e.x, e.y), e.colour) << "device " << e.x << "," << e.y;
    EXPECT_GT(MixedBlocks(p), 8) << "the corners are ratio-1 corners doubled";

    // A fill clipped to a rounded region covers what a rounded rectangle
    // without outline covers, device pixel for device pixel.
    Canvas clipped(W, H, kWhite);
    CRgn region;
    region.CreateRoundRectRgn(3, 2, 33, 22, 12, 12);
    clipped.dc.SelectClipRgn(&region);
    CBrush red(kRed);
    CRect all(0, 0, W, H);
    clipped.dc.FillRect(&all, &red);
    clipped.dc.SelectClipRgn(nullptr);
    Canvas figure(W, H, kWhite);
    figure.dc.SelectStockObject(NULL_PEN);
    figure.dc.SelectObject(&red);
    figure.dc.RoundRect(3, 2, 33, 22, 12, 12);
    figure.dc.SelectStockObject(WHITE_BRUSH);
    const DevicePicture a = PictureOf(&clipped.dc);
    const DevicePicture b = PictureOf(&figure.dc);
    EXPECT_EQ(a.pixels, b.pixels);
    EXPECT_GT(MixedBlocks(a), 8);
}

// ---- Block copies ----

// A source with detail finer than a logical pixel: text, a diagonal, a corner.
void DrawDetail(CDC& dc)
{
    CPen pen(PS_SOLID, 1, RGB(0, 0, 200));
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(1, 28);
    dc.LineTo(38, 2);
    dc.SelectObject(old);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(3, 5, CString("Жq7"));
    CBrush brush(RGB(0, 160, 0));
    CBrush* oldBrush = dc.SelectObject(&brush);
    dc.RoundRect(20, 14, 38, 28, 10, 10);
    dc.SelectObject(oldBrush);
}

TEST(DevicePixels, BlockCopyMovesDevicePixelsOneToOne)
{
    constexpr int W = 40, H = 30;
    constexpr COLORREF kGround = RGB(90, 90, 90);
    const struct {
        const char* name;
        int x, y, w, h, xs, ys;
        bool self;  // within the source picture
    } cases[] = {
        {"inside", 5, 4, 20, 15, 7, 6, false},
        {"the source's right edge", 0, 0, 25, 20, 30, 8, false},
        {"overlapping, within one picture", 4, 3, 30, 20, 1, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas src(W, H, kWhite);
        DrawDetail(src.dc);
        const DevicePicture before = PictureOf(&src.dc);
        ASSERT_GT(MixedBlocks(before), 20);
        Canvas other(W, H, kGround);
        Canvas& dst = c.self ? src : other;
        ASSERT_TRUE(dst.dc.BitBlt(c.x, c.y, c.w, c.h, &src.dc, c.xs, c.ys, SRCCOPY));
        const DevicePicture after = PictureOf(&dst.dc);
        const int copiedW = std::min(c.w, W - c.xs);
        for (int y = 0; y < after.height; ++y) {
            for (int x = 0; x < after.width; ++x) {
                const int sx = x - 2 * c.x + 2 * c.xs;
                const int sy = y - 2 * c.y + 2 * c.ys;
                const bool copied = x >= 2 * c.x && x < 2 * (c.x + copiedW) && y >= 2 * c.y && y < 2 * (c.y + c.h);
                const COLORREF want = copied ? before.At(sx, sy) : c.self ? before.At(x, y) : kGround;
                ASSERT_EQ(after.At(x, y), want) << "device " << x << "," << y;
            }
        }
    }
}

// ---- The main window ----

struct WindowLayout {
    CRect window;
    CRect client;
    std::vector<std::pair<int, CRect>> controls;
    CRect table;
};

constexpr int kControls[] = {1012, 1020, 1022, 1023, 1010, 1011, 1000, 1001, 1002, 1003, 1004, 1005,
                             1027, 1026, 1025, 1036, 1037, 1033, 1034, 1006, 1007, 1030, 1031, 1035};

std::string Text(const WindowLayout& l)
{
    auto rect = [](const CRect& r) {
        return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
               std::to_string(r.bottom) + "\n";
    };
    std::string s = "window " + rect(l.window) + "client " + rect(l.client) + "table " + rect(l.table);
    for (const auto& [id, r] : l.controls)
        s += std::to_string(id) + " " + rect(r);
    return s;
}

WindowLayout LayoutOf(CPropertiesDlg& dlg)
{
    WindowLayout l;
    dlg.GetWindowRect(&l.window);
    l.window.OffsetRect(-l.window.left, -l.window.top);  // placed on screens of different sizes
    dlg.GetClientRect(&l.client);
    l.table = dlg.m_tableRect.Rect();
    for (int id : kControls) {
        CRect r;
        dlg.GetDlgItem(id)->GetWindowRect(&r);
        dlg.ScreenToClient(&r);
        l.controls.emplace_back(id, r);
    }
    return l;
}

// The layout the same program shows at ratio 1.
std::string LayoutAtRatioOne(const char* self)
{
    const std::string command = std::string("QT_SCALE_FACTOR=1 '") + self + "' --print-layout";
    std::FILE* child = popen(command.c_str(), "r");
    if (!child)
        return "";
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, child))
        out += buffer;
    return pclose(child) == 0 ? out : "";
}

const char* g_self = nullptr;

TEST(DevicePixels, MainWindowKeepsItsLogicalLayoutAndShowsDevicePixels)
{
    const std::string atRatioOne = LayoutAtRatioOne(g_self);
    ASSERT_FALSE(atRatioOne.empty()) << "the run at ratio 1 printed no layout";
    DialogDriver d;
    CPropertiesDlg& dlg = d.dlg;
    std::string atRatioTwo;
    DevicePicture shown, surface, popup;
    COLORREF logicalPixel = 0;
    CPoint probe;
    CRect client;
    using namespace user_session;
    const Steps look = {[&] {
                            atRatioTwo = Text(LayoutOf(dlg));
                            dlg.GetClientRect(&client);
                            shown = WindowPicture(&dlg);
                            CClientDC dc(&dlg);
                            surface = PictureOf(&dc);
                            probe = ValuePoint(dlg, 1, RowEnthalpy);
                            logicalPixel = dc.GetPixel(probe.x, probe.y);
                            // A press on a symbol, at its logical point, shows the popup.
                            SimulateMouse(&dlg, WM_LBUTTONDOWN, SymbolPoint(RowConductivity));
                        },
                        [&] {
                            EXPECT_EQ(dlg.m_hotRow, RowConductivity);
                            popup = WindowPicture(&dlg);
                            SimulateMouse(&dlg, WM_LBUTTONUP, SymbolPoint(RowConductivity));
                        }};
    RunAsUser(d, LeaveTitle(d) + EnterArguments(d, ModePT, "10", "300", true) + look, ScreenTitle);
    EXPECT_TRUE(dlg.m_haveResult);
    EXPECT_EQ(atRatioTwo, atRatioOne);

    ASSERT_EQ(surface.ratio, kRatio);
    EXPECT_EQ(surface.width, kRatio * client.Width());
    EXPECT_EQ(surface.height, kRatio * client.Height());
    ASSERT_EQ(shown.ratio, kRatio);
    EXPECT_EQ(shown.width, surface.width);
    EXPECT_EQ(logicalPixel, surface.At(kRatio * probe.x, kRatio * probe.y));

    // The table on the screen is the surface, device pixel for device pixel,
    // and its text and lines are finer than logical pixels.
    const CRect table = dlg.m_tableRect.Rect();
    const CRect device(kRatio * table.left, kRatio * table.top, kRatio * table.right, kRatio * table.bottom);
    const DevicePicture tableShown = Part(shown, device.left, device.top, device.Width(), device.Height());
    EXPECT_EQ(tableShown.pixels, Part(surface, device.left, device.top, device.Width(), device.Height()).pixels);
    EXPECT_GT(MixedBlocks(tableShown), 1000);

    // The popup changed the table's pixels in a box of its own, at device
    // resolution too.
    ASSERT_EQ(popup.width, shown.width);
    const Box changed = BoxWhere(
        popup, [&](int x, int y) { return device.PtInRect(CPoint(x, y)) && popup.At(x, y) != shown.At(x, y); });
    ASSERT_FALSE(changed.empty);
    const DevicePicture box = Part(popup, changed.left, changed.top, (changed.right - changed.left) & ~1,
                                   (changed.bottom - changed.top) & ~1);
    EXPECT_GT(MixedBlocks(box), 200) << "popup box " << box.width << "x" << box.height;
}

void PrintLayout()
{
    DialogDriver d;
    std::string text;
    d.Run({[&] { text = Text(LayoutOf(d.dlg)); }});
    std::fputs(text.c_str(), stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    g_self = argv[0];
    if (argc > 1 && std::string(argv[1]) == "--print-layout") {
        PrintLayout();
        return 0;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
