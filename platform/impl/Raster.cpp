#include "platform/impl/Raster.h"

#include <algorithm>
#include <cstdlib>

std::vector<Span> RoundRectSpans(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    std::vector<Span> spans;
    int w = right - left;
    int h = bottom - top;
    if (w <= 0 || h <= 0)
        return spans;
    double rx = std::min(ellipseWidth, w) / 2.0;
    double ry = std::min(ellipseHeight, h) / 2.0;
    bool rounded = rx > 0 && ry > 0;
    spans.reserve(static_cast<size_t>(h));
    for (int y = top; y < bottom; ++y) {
        int x0 = left;
        if (rounded) {
            double py = y + 0.5;
            double dy = 0;
            if (py < top + ry)
                dy = (top + ry - py) / ry;
            else if (py > bottom - ry)
                dy = (py - (bottom - ry)) / ry;
            // The first pixel of the row whose centre lies inside the corner
            // ellipse; the row is mirrored on the right.
            while (x0 < left + w / 2 + 1) {
                double px = x0 + 0.5;
                double dx = px < left + rx ? (left + rx - px) / rx : 0;
                if (dx * dx + dy * dy <= 1.0)
                    break;
                ++x0;
            }
        }
        int x1 = right - (x0 - left);
        if (x1 > x0)
            spans.push_back({y, x0, x1});
    }
    return spans;
}

std::vector<Span> ErodeSpans(const std::vector<Span>& spans)
{
    std::vector<Span> inner;
    for (size_t i = 1; i + 1 < spans.size(); ++i) {
        const Span& above = spans[i - 1];
        const Span& row = spans[i];
        const Span& below = spans[i + 1];
        if (above.y != row.y - 1 || below.y != row.y + 1)
            continue;
        int x0 = std::max({row.x0 + 1, above.x0, below.x0});
        int x1 = std::min({row.x1 - 1, above.x1, below.x1});
        if (x1 > x0)
            inner.push_back({row.y, x0, x1});
    }
    return inner;
}

std::vector<POINT> LinePixels(int x0, int y0, int x1, int y1)
{
    std::vector<POINT> pixels;
    int dx = std::abs(x1 - x0);
    int dy = std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1;
    int sy = y0 < y1 ? 1 : -1;
    int steps = std::max(dx, dy);
    pixels.reserve(static_cast<size_t>(steps));
    int err = 0;
    int x = x0;
    int y = y0;
    for (int i = 0; i < steps; ++i) {
        pixels.push_back({x, y});
        if (dx >= dy) {
            x += sx;
            err += 2 * dy;
            if (err > dx) {
                y += sy;
                err -= 2 * dx;
            }
        } else {
            y += sy;
            err += 2 * dx;
            if (err > dy) {
                x += sx;
                err -= 2 * dy;
            }
        }
    }
    return pixels;
}

std::vector<POINT> ThickLineSquares(int x0, int y0, int x1, int y1, int thickness)
{
    std::vector<POINT> squares = LinePixels(x0, y0, x1, y1);
    // The last thickness - 1 steps would reach into the end point's square.
    const size_t overlap = static_cast<size_t>(std::max(0, thickness - 1));
    if (squares.size() > overlap)
        squares.resize(squares.size() - overlap);
    else if (!squares.empty())
        squares.resize(1);
    return squares;
}
