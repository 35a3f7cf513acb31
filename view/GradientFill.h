#pragma once
// Bands of colour that lighten or darken step by step, clipped to a rounded
// rectangle: the title panels and the caption popup.
class CDC;

// direction ±2: horizontal bands from top to bottom; ±1: vertical bands from
// left to right; the sign is that of the colour change. Each band is `step`
// pixels wide and `delta` lighter (or darker) in all three components than the
// one before, each limited to 0..255. An ellipse of 0 × 0 gives plain corners.
void FillGradientRoundRect(int direction, CDC* dc, int left, int top, int right, int bottom, int step, int delta, int r,
                           int g, int b, int ellipseW, int ellipseH);
