#pragma once
// Pixel figures of the drawing rules: rounded rectangles as rows of pixel
// spans, thin lines as pixel lists.
#include <vector>

#include "platform/Win32Types.h"

struct Span {
    int y;
    int x0;  // first pixel
    int x1;  // one past the last pixel
};

// The pixels of the rectangle (left, top, right, bottom), right and bottom
// excluded, with each corner cut by a quarter of an ellipse of the given
// diameters; a pixel belongs to the figure when its centre does. One span per
// row, top to bottom.
std::vector<Span> RoundRectSpans(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);

// The figure without its outermost ring of pixels (those with a horizontal or
// vertical neighbour outside). Rows must be consecutive; empty rows are dropped.
std::vector<Span> ErodeSpans(const std::vector<Span>& spans);

// The pixels of a one-pixel line from the start point towards the end point,
// the end point itself not included.
std::vector<POINT> LinePixels(int x0, int y0, int x1, int y1);

// A line `thickness` pixels wide: the top-left corners of the thickness ×
// thickness squares that cover it, from the square at the start point towards
// the end point's square, which is not included. At thickness 1 these are the
// pixels of the one-pixel line.
std::vector<POINT> ThickLineSquares(int x0, int y0, int x1, int y1, int thickness);
