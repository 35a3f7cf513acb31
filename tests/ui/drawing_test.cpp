// Pixels of the drawing layer: rounded rectangles, clipping, lines, single
// pixels, block copies, text, font heights and the symbol face.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/Platform.h"
#include "platform/TestSupport.h"
#include "tests/ui/canvas.h"

namespace {

constexpr COLORREF kBackground = RGB(10, 20, 30);
constexpr COLORREF kPenColor = RGB(200, 0, 0);
constexpr COLORREF kBrushColor = RGB(0, 0, 200);
const char kSample[] = "1234567899999999999000";

// A canvas filled with the background.
struct BackgroundCanvas : Canvas {
    BackgroundCanvas(int w, int h) : Canvas(w, h, kBackground) {}
};

void MakeFont(CFont& font, const char* face, int height, int weight = 100)
{
    font.CreateFont(height, 0, 0, 0, weight, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, FF_SWISS, face);
}

class Drawing : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitPlatform(); }
};

TEST_F(Drawing, RoundRectFillsOutlinesAndLeavesCornersAndFarEdges)
{
    BackgroundCanvas c(40, 30);
    CPen pen(PS_SOLID, 1, kPenColor);
    CBrush brush(kBrushColor);
    CPen* oldPen = c.dc.SelectObject(&pen);
    CBrush* oldBrush = c.dc.SelectObject(&brush);
    c.dc.RoundRect(5, 5, 25, 20, 8, 8);

    EXPECT_EQ(c.At(15, 12), kBrushColor);
    EXPECT_EQ(c.At(6, 12), kBrushColor);
    // The outline runs on the first and the last pixel inside the rectangle.
    EXPECT_EQ(c.At(15, 5), kPenColor);
    EXPECT_EQ(c.At(5, 12), kPenColor);
    EXPECT_EQ(c.At(24, 12), kPenColor);
    EXPECT_EQ(c.At(15, 19), kPenColor);
    // Right and bottom edges are outside the figure.
    EXPECT_EQ(c.At(25, 12), kBackground);
    EXPECT_EQ(c.At(15, 20), kBackground);
    for (auto [x, y] : {std::pair{5, 5}, {24, 5}, {5, 19}, {24, 19}}) {
        SCOPED_TRACE(testing::Message() << "corner " << x << "," << y);
        EXPECT_EQ(c.At(x, y), kBackground);
    }
    // The figure is the same seen from each side, and each row of it is an
    // outline pixel, then fill up to the outline pixel on the other side.
    for (int y = 5; y < 20; ++y) {
        for (int x = 5; x < 25; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            EXPECT_EQ(c.At(x, y), c.At(29 - x, y));
            EXPECT_EQ(c.At(x, y), c.At(x, 24 - y));
        }
    }
    for (int y = 7; y < 18; ++y) {
        int first = 5;
        while (c.At(first, y) == kBackground)
            ++first;
        SCOPED_TRACE(testing::Message() << "row " << y);
        EXPECT_EQ(c.At(first, y), kPenColor);
        EXPECT_EQ(c.At(first + 1, y), kBrushColor);
    }
    c.dc.SelectObject(oldPen);
    c.dc.SelectObject(oldBrush);
}

TEST_F(Drawing, ClipRegionLimitsFillsUntilRemoved)
{
    BackgroundCanvas c(30, 30);
    CBrush brush(kBrushColor);
    CRgn clip;
    clip.CreateRectRgn(10, 10, 20, 20);
    c.dc.SelectClipRgn(&clip);
    CRect all(0, 0, 30, 30);
    c.dc.FillRect(&all, &brush);
    EXPECT_EQ(c.Count(kBrushColor), 100);
    EXPECT_EQ(c.At(10, 10), kBrushColor);
    EXPECT_EQ(c.At(19, 19), kBrushColor);
    EXPECT_EQ(c.At(20, 15), kBackground);
    EXPECT_EQ(c.At(15, 9), kBackground);

    c.dc.SelectClipRgn(nullptr);
    c.dc.FillRect(&all, &brush);
    EXPECT_EQ(c.Count(kBrushColor), 900);
}

TEST_F(Drawing, RoundRectRegionCoversWhatRoundRectDraws)
{
    BackgroundCanvas drawn(40, 40);
    CPen pen(PS_SOLID, 1, kBrushColor);
    CBrush brush(kBrushColor);
    CPen* oldPen = drawn.dc.SelectObject(&pen);
    CBrush* oldBrush = drawn.dc.SelectObject(&brush);
    drawn.dc.RoundRect(3, 4, 33, 30, 15, 15);
    drawn.dc.SelectObject(oldPen);
    drawn.dc.SelectObject(oldBrush);

    BackgroundCanvas clipped(40, 40);
    CRgn region;
    region.CreateRoundRectRgn(3, 4, 33, 30, 15, 15);
    clipped.dc.SelectClipRgn(&region);
    CRect all(0, 0, 40, 40);
    clipped.dc.FillRect(&all, &brush);

    EXPECT_EQ(clipped.At(3, 4), kBackground);
    EXPECT_EQ(clipped.At(18, 17), kBrushColor);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            ASSERT_EQ(clipped.At(x, y), drawn.At(x, y));
            ASSERT_EQ(region.PtInRegion(x, y) != 0, drawn.At(x, y) == kBrushColor);
        }
}

TEST_F(Drawing, LineLeavesOutItsEndPoint)
{
    struct Row {
        const char* name;
        int x0, y0, x1, y1;
        int pixels;  // the larger of the two extents
    };
    const Row rows[] = {
        {"horizontal", 2, 3, 12, 3, 10}, {"horizontal backwards", 12, 3, 2, 3, 10},
        {"vertical", 4, 1, 4, 9, 8},     {"diagonal", 0, 0, 5, 5, 5},
        {"steep", 1, 1, 3, 11, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BackgroundCanvas c(16, 16);
        CPen pen(PS_SOLID, 1, kPenColor);
        CPen* old = c.dc.SelectObject(&pen);
        c.dc.MoveTo(row.x0, row.y0);
        c.dc.LineTo(row.x1, row.y1);
        EXPECT_EQ(c.At(row.x0, row.y0), kPenColor);
        EXPECT_EQ(c.At(row.x1, row.y1), kBackground);
        EXPECT_EQ(c.Count(kPenColor), row.pixels);
        c.dc.SelectObject(old);
    }
}

TEST_F(Drawing, LineToGoesOnFromWhereTheLastLineEnded)
{
    BackgroundCanvas c(16, 16);
    CPen pen(PS_SOLID, 1, kPenColor);
    CPen* old = c.dc.SelectObject(&pen);
    c.dc.MoveTo(2, 2);
    c.dc.LineTo(8, 2);
    c.dc.LineTo(8, 6);
    EXPECT_EQ(c.At(8, 2), kPenColor);  // the corner is the second line's start
    EXPECT_EQ(c.At(8, 6), kBackground);
    EXPECT_EQ(c.Count(kPenColor), 10);
    c.dc.SelectObject(old);
}

TEST_F(Drawing, SetPixelSetsOnePixelInsideTheBitmapOnly)
{
    BackgroundCanvas c(8, 8);
    EXPECT_EQ(c.dc.SetPixel(3, 4, RGB(255, 255, 0)), RGB(255, 255, 0));
    EXPECT_EQ(c.dc.SetPixel(8, 0, RGB(255, 255, 0)), CLR_INVALID);
    EXPECT_EQ(c.dc.SetPixel(-1, 2, RGB(255, 255, 0)), CLR_INVALID);
    EXPECT_EQ(c.At(3, 4), RGB(255, 255, 0));
    EXPECT_EQ(c.Count(RGB(255, 255, 0)), 1);
    EXPECT_EQ(c.At(8, 0), CLR_INVALID);
}

TEST_F(Drawing, BitBltCopiesTheSubRectangleOnly)
{
    BackgroundCanvas source(20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            source.dc.SetPixel(x, y, RGB(x * 10, y * 10, 7));
    BackgroundCanvas target(20, 20);
    target.dc.BitBlt(10, 11, 5, 2, &source.dc, 3, 4, SRCCOPY);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            bool inBlock = x >= 10 && x < 15 && y >= 11 && y < 13;
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            EXPECT_EQ(target.At(x, y), inBlock ? RGB((x - 7) * 10, (y - 7) * 10, 7) : kBackground);
        }
}

TEST_F(Drawing, TwoContextsShareOneBitmap)
{
    BackgroundCanvas first(10, 10);
    CDC second;
    second.CreateCompatibleDC(nullptr);
    CBitmap* old = second.SelectObject(&first.bitmap);
    ASSERT_NE(old, nullptr);
    first.dc.SetPixel(2, 2, kPenColor);
    EXPECT_EQ(second.GetPixel(2, 2), kPenColor);
    second.SetPixel(5, 5, kBrushColor);
    EXPECT_EQ(first.At(5, 5), kBrushColor);
    // A copy out of a bitmap into itself, overlapping.
    first.dc.BitBlt(3, 3, 4, 4, &second, 2, 2, SRCCOPY);
    EXPECT_EQ(first.At(3, 3), kPenColor);
    EXPECT_EQ(first.At(6, 6), kBrushColor);
    second.SelectObject(old);
}

TEST_F(Drawing, TextIsDrawnInItsColourInsideItsExtentOverATransparentBackground)
{
    BackgroundCanvas c(120, 40);
    CFont font;
    MakeFont(font, "Arial Cyr", 14);
    CFont* oldFont = c.dc.SelectObject(&font);
    c.dc.SetBkMode(TRANSPARENT);
    c.dc.SetTextColor(RGB(255, 0, 0));
    const CString text("Вода 12");
    CSize extent = c.dc.GetTextExtent(text);
    c.dc.TextOut(20, 10, text);

    int minX = 1000, maxX = -1, minY = 1000, maxY = -1, ink = 0, full = 0, clear = 0;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            COLORREF p = c.At(x, y);
            if (p == kBackground) {
                if (x >= 20 && x < 20 + extent.cx && y >= 10 && y < 10 + extent.cy)
                    ++clear;
                continue;
            }
            ++ink;
            full += p == RGB(255, 0, 0);
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    EXPECT_EQ(extent.cy, 14);
    EXPECT_GT(full, 10);
    EXPECT_GT(clear, extent.cx * extent.cy / 2);
    // Ink only inside the extent at the given point (one pixel of glyph overhang allowed).
    EXPECT_GE(minX, 19);
    EXPECT_LE(maxX, 20 + extent.cx);
    EXPECT_GE(minY, 10);
    EXPECT_LT(maxY, 10 + extent.cy);
    // The ink starts near the point: the first letter touches the left edge area
    // and the capital reaches close to the top.
    EXPECT_LE(minX, 22);
    EXPECT_LE(minY, 14);

    c.dc.SetBkMode(OPAQUE);
    c.dc.SetBkColor(RGB(255, 255, 255));
    c.dc.TextOut(20, 10, text);
    EXPECT_EQ(c.At(20 + extent.cx - 1, 10), RGB(255, 255, 255));
    EXPECT_EQ(c.At(20 + extent.cx, 10), kBackground);
    c.dc.SelectObject(oldFont);
}

TEST_F(Drawing, FontHeightIsTheCellHeight)
{
    struct Row {
        const char* name;
        const char* face;
        int height;
        int measured;
    };
    const Row rows[] = {
        {"table font", "Arial Cyr", 14, 14},
        {"large table font", "Arial Cyr", 16, 16},
        {"Arial 15", "Arial Cyr", 15, 15},
        {"Courier 15", "Courier New Cyr", 15, 15},
        {"Times 12", "Times New Roman Cyr", 12, 12},
        {"Times 14", "Times New Roman Cyr", 14, 14},
        {"Times 20", "Times New Roman Cyr", 20, 20},
        {"Times 30", "Times New Roman Cyr", 30, 30},
        {"Symbol 17", "Symbol", 17, 17},
        {"Symbol 19", "Symbol", 19, 19},
        // No size of the serif face has a cell of 13: the largest below is taken.
        {"Times 13 unreachable", "Times New Roman Cyr", 13, 12},
    };
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CFont font;
        MakeFont(font, row.face, row.height);
        CFont* old = dc.SelectObject(&font);
        EXPECT_EQ(dc.GetTextExtent("X").cy, row.measured);
        EXPECT_EQ(dc.GetTextExtent("").cy, row.measured);
        dc.SelectObject(old);
    }
}

TEST_F(Drawing, CellHeightReachedByTwoSizesTakesTheOneNearestTheDesignRatio)
{
    // The serif face has a cell of 15 at 13 and at 14 pixels of em height; its
    // design cell is 2268/2048 em, so 15 / (2268/2048) = 13.5 lies nearer 14.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const char text[] = "Теплофизические свойства воды";
    auto width = [&](int height) {
        CFont font;
        MakeFont(font, "Times New Roman Cyr", height);
        CFont* old = dc.SelectObject(&font);
        int w = dc.GetTextExtent(text).cx;
        dc.SelectObject(old);
        return w;
    };
    ASSERT_NE(width(-13), width(-14));
    EXPECT_EQ(width(15), width(-14));
}

TEST_F(Drawing, WeightsBelowNormalDrawAsNormal)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    int widths[3];
    const int weights[3] = {50, 400, 700};
    for (int i = 0; i < 3; ++i) {
        CFont font;
        MakeFont(font, "Arial Cyr", 15, weights[i]);
        CFont* old = dc.SelectObject(&font);
        widths[i] = dc.GetTextExtent("Теплофизические свойства").cx;
        dc.SelectObject(old);
    }
    EXPECT_EQ(widths[0], widths[1]);
    EXPECT_GT(widths[2], widths[1]);
}

TEST_F(Drawing, SymbolFaceDrawsGreekLetters)
{
    struct Row {
        const char* latin;
        const char* greek;
    };
    const Row rows[] = {{"r", "ρ"}, {"l", "λ"}, {"n", "ν"}, {"m", "μ"}, {"s", "σ"}, {"b", "β"}};
    CFont symbol, serif;
    MakeFont(symbol, "Symbol", 17);
    MakeFont(serif, "Times New Roman Cyr", 17);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.latin);
        BackgroundCanvas inSymbol(30, 24), greekInSerif(30, 24), latinInSerif(30, 24);
        for (Canvas* c : {&inSymbol, &greekInSerif, &latinInSerif}) {
            c->dc.SetBkMode(TRANSPARENT);
            c->dc.SetTextColor(RGB(255, 255, 255));
        }
        CFont* o1 = inSymbol.dc.SelectObject(&symbol);
        CFont* o2 = greekInSerif.dc.SelectObject(&serif);
        CFont* o3 = latinInSerif.dc.SelectObject(&serif);
        inSymbol.dc.TextOut(4, 2, row.latin);
        greekInSerif.dc.TextOut(4, 2, row.greek);
        latinInSerif.dc.TextOut(4, 2, row.latin);
        EXPECT_EQ(inSymbol.dc.GetTextExtent(row.latin).cx, greekInSerif.dc.GetTextExtent(row.greek).cx);
        int same = 0, differentFromLatin = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 30; ++x) {
                same += inSymbol.At(x, y) == greekInSerif.At(x, y);
                differentFromLatin += inSymbol.At(x, y) != latinInSerif.At(x, y);
            }
        EXPECT_EQ(same, 30 * 24);
        EXPECT_GT(differentFromLatin, 0);
        inSymbol.dc.SelectObject(o1);
        greekInSerif.dc.SelectObject(o2);
        latinInSerif.dc.SelectObject(o3);
    }
}

// The hinting test runs this program again with a desktop font setting; the
// child only measures and prints, before the tests start.
const char kProbeVariable[] = "WSP_FONT_PROBE";

int SampleWidth()
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont font;
    MakeFont(font, "Arial Cyr", 14);
    CFont* old = dc.SelectObject(&font);
    int width = dc.GetTextExtent(kSample).cx;
    dc.SelectObject(old);
    return width;
}

[[maybe_unused]] const bool kProbed = [] {
    if (!std::getenv(kProbeVariable))
        return false;
    InitPlatform();
    std::printf("%d %d\n", SampleWidth(), MeasureWithDesktopHinting("Arial Cyr", 14, kSample));
    std::fflush(stdout);
    std::_Exit(0);
}();

struct Probe {
    int pinned = -1;
    int desktop = -1;
};

Probe RunWithDesktopHinting(const char* hintStyle, bool hinting)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "wsp-fontconfig-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return {};
    const std::filesystem::path configHome(pattern);
    std::filesystem::create_directories(configHome / "fontconfig");
    std::ofstream(configHome / "fontconfig" / "fonts.conf")
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
           "<match target=\"font\">\n"
           "<edit name=\"hinting\" mode=\"assign\"><bool>"
        << (hinting ? "true" : "false")
        << "</bool></edit>\n"
           "<edit name=\"hintstyle\" mode=\"assign\"><const>"
        << hintStyle << "</const></edit>\n</match>\n</fontconfig>\n";
    char self[4096] = {};
    ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
    if (n <= 0)
        return {};
    std::string command = "XDG_CONFIG_HOME='" + configHome.string() + "' " + kProbeVariable +
                          "=1 QT_QPA_PLATFORM=offscreen '" + self + "' 2>/dev/null";
    Probe probe;
    if (FILE* out = popen(command.c_str(), "r")) {
        if (std::fscanf(out, "%d %d", &probe.pinned, &probe.desktop) != 2)
            probe = {};
        pclose(out);
    }
    std::filesystem::remove_all(configHome);
    return probe;
}

TEST_F(Drawing, SampleWidthIgnoresTheDesktopHintingSetting)
{
    int here = SampleWidth();
    Probe none = RunWithDesktopHinting("hintnone", false);
    Probe full = RunWithDesktopHinting("hintfull", true);
    ASSERT_GT(none.pinned, 0);
    ASSERT_GT(full.pinned, 0);
    // The setting is in force: text with the desktop's hinting changes width.
    EXPECT_NE(none.desktop, full.desktop);
    EXPECT_EQ(none.pinned, here);
    EXPECT_EQ(full.pinned, here);
    // 22 digits of integer advance 7 at the size whose cell is 14.
    EXPECT_EQ(here, 154);
}

}  // namespace
