#include "view/GradientFill.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Platform.h"

void FillGradientRoundRect(int direction, CDC* dc, int left, int top, int right, int bottom, int step, int delta, int r,
                           int g, int b, int ellipseW, int ellipseH)
{
    CRgn clip;
    clip.CreateRoundRectRgn(left, top, right, bottom, ellipseW, ellipseH);
    dc->SelectClipRgn(&clip);
    const int d = direction > 0 ? delta : -delta;
    const bool horizontal = std::abs(direction) == 2;
    const int bands = (horizontal ? bottom - top : right - left) + 2;
    auto channel = [d](int start, int k) { return std::clamp(start + k * d, 0, 255); };
    for (int k = 0; k < bands; ++k) {
        CRect band = horizontal ? CRect(left, top + k * step, right, top + (k + 1) * step)
                                : CRect(left + k * step, top, left + (k + 1) * step, bottom);
        // Bands that start beyond the far edge draw nothing.
        if (horizontal ? band.top >= bottom : band.left >= right)
            break;
        CBrush brush(RGB(channel(r, k), channel(g, k), channel(b, k)));
        dc->FillRect(&band, &brush);
    }
    dc->SelectClipRgn(nullptr);
    clip.DeleteObject();
}
