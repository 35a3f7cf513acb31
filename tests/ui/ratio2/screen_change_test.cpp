// The main window moved between two screens, one of device pixel ratio 1 and
// one of ratio 2 beside it (the offscreen platform configured with both): its
// surface and its off-screen pictures are made anew at the ratio of the screen
// it is on and painted again; on ratio 2 the table is drawn at device
// resolution, and back on ratio 1 the window shows exactly what it showed.
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/dialog_driver.h"

namespace {

// The client area as the window's own context reads it, one logical pixel each.
std::vector<COLORREF> LogicalPicture(CPropertiesDlg& dlg)
{
    CRect client;
    dlg.GetClientRect(&client);
    CClientDC dc(&dlg);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            pixels.push_back(dc.GetPixel(x, y));
    return pixels;
}

// How many aligned 2×2 blocks of a rectangle (logical) hold more than one
// colour: none in a picture made at ratio 1 and doubled.
int MixedBlocks(const DevicePicture& p, const CRect& r)
{
    int mixed = 0;
    for (int y = 2 * r.top; y < 2 * r.bottom; y += 2) {
        for (int x = 2 * r.left; x < 2 * r.right; x += 2) {
            const COLORREF c = p.At(x, y);
            mixed += p.At(x + 1, y) != c || p.At(x, y + 1) != c || p.At(x + 1, y + 1) != c;
        }
    }
    return mixed;
}

struct Seen {
    double ratio = 0;
    double tableRatio = 0;  // of the table's off-screen picture
    int width = 0;
    int sharpBlocks = 0;
    CRect client;
    int paints = 0;
    std::vector<COLORREF> pixels;
};

TEST(ScreenChange, SurfaceTakesTheRatioOfTheScreenTheWindowMovesTo)
{
    DialogDriver d;
    CPropertiesDlg& dlg = d.dlg;
    int paints = 0;
    SetBeforePaint([&paints] { ++paints; });
    std::vector<Seen> seen;
    CRect start;
    auto look = [&] {
        CClientDC dc(&dlg);
        const DevicePicture p = PictureOf(&dc);
        const double tableRatio = PictureOf(dlg.m_memDC[0].get()).ratio;
        const int sharp = p.ratio == 2 ? MixedBlocks(p, dlg.m_tableRect.Rect()) : 0;
        Seen s{p.ratio, tableRatio, p.width, sharp, CRect(), paints, LogicalPicture(dlg)};
        dlg.GetClientRect(&s.client);
        seen.push_back(s);
    };
    // The second screen starts at x 1280.
    auto moveTo = [&](int x) { dlg.MoveWindow(x, start.top, start.Width(), start.Height()); };
    d.Run({[&] {
               dlg.GetWindowRect(&start);
               d.Calculate(ModePT, "10", "300");
           },
           [&] { dlg.Invalidate(TRUE); },  // the argument label too
           look, [&] { moveTo(1400); }, look, [&] { moveTo(100); }, look});
    SetBeforePaint(nullptr);

    ASSERT_EQ(seen.size(), 3u);
    const double ratios[] = {1, 2, 1};
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE("position " + std::to_string(i));
        EXPECT_EQ(seen[i].ratio, ratios[i]);
        EXPECT_EQ(seen[i].tableRatio, ratios[i]);
        EXPECT_EQ(seen[i].width, static_cast<int>(ratios[i] * seen[0].client.Width()));
        EXPECT_EQ(seen[i].client, seen[0].client);
        if (ratios[i] == 1)
            EXPECT_EQ(seen[i].pixels, seen[0].pixels);
        else
            EXPECT_GT(seen[i].sharpBlocks, 1000);
        if (i > 0) {
            EXPECT_GT(seen[i].paints, seen[i - 1].paints) << "no paint after the move";
        }
    }
}

}  // namespace
