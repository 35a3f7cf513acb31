#pragma once
// A memory context with a bitmap of its own, filled with one colour: a small
// picture for the drawing tests to draw into and read back.
#include "platform/Platform.h"

struct Canvas {
    CDC dc;
    CBitmap bitmap;
    CBitmap* oldBitmap = nullptr;
    int width;
    int height;

    Canvas(int w, int h, COLORREF fill) : width(w), height(h)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, w, h);
        oldBitmap = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, w, h, fill);
    }
    ~Canvas() { dc.SelectObject(oldBitmap); }
    COLORREF At(int x, int y) const { return dc.GetPixel(x, y); }
    int Count(COLORREF c) const
    {
        int n = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                n += At(x, y) == c;
        return n;
    }
};
