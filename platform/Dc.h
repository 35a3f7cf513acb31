#pragma once
// Drawing contexts. A memory context draws into the bitmap selected into it; a
// window context draws into the window's surface, which the screen shows at
// once. Drawing rules: filled rectangles, rounded rectangles and regions leave
// out their right and bottom edges, a line leaves out its end point, shapes are
// not antialiased, text is drawn with its top-left corner at the given point.
// Coordinates are logical pixels. A bitmap or window surface holds its pixels
// at the device pixel ratio of its screen, and everything is drawn at that
// resolution: at ratio 2 a logical pixel is 2 × 2 device pixels, a one-pixel
// line is two device pixels wide (it looks as at ratio 1, only sharper) and
// text is rendered at twice its size on the same logical layout.
#include <memory>

#include "platform/CString.h"
#include "platform/Gdi.h"

class CWnd;
struct DcState;

class CDC {
public:
    CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    // A memory context; it starts with a 1x1 bitmap that takes no drawing. It
    // makes bitmaps at the device pixel ratio of the context it is compatible
    // with (the screen's for none).
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();
    HDC GetSafeHdc() const;

    // Each returns the object of that kind that was selected before.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    int SelectObject(CRgn* region);  // same as SelectClipRgn
    CGdiObject* SelectStockObject(int index);
    // Clips all drawing to a copy of the region; none removes the clipping.
    int SelectClipRgn(CRgn* region);

    int SetMapMode(int mode);  // only the pixel mode, MM_TEXT
    int GetMapMode() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    COLORREF SetBkColor(COLORREF color);
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;

    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF SetPixel(POINT point, COLORREF color) { return SetPixel(point.x, point.y, color); }
    // The device pixel at the logical pixel's top-left corner.
    COLORREF GetPixel(int x, int y) const;

    void FillRect(LPCRECT rect, CBrush* brush);
    void FillSolidRect(LPCRECT rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    // Outlined with the pen, filled with the brush; the corners are quarters of
    // an ellipse of the given diameters.
    BOOL RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    BOOL RoundRect(LPCRECT rect, POINT ellipse);

    BOOL TextOut(int x, int y, const CString& text);
    BOOL TextOut(int x, int y, const char* text, int length);
    // Width of the text as drawn, height of the font's cell.
    CSize GetTextExtent(const CString& text) const;
    CSize GetTextExtent(const char* text, int length) const;

    // Device pixels are copied one to one between pictures of the same ratio.
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource, DWORD rop);

protected:
    friend DcState* StateOf(const CDC* dc);
    std::unique_ptr<DcState> m_state;
    void AttachWindow(CWnd* window, bool paint);
};

// The context of a paint handler: clipped to the area being painted, which it
// erases first when an invalidation asked for that.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;
    PAINTSTRUCT m_ps{};
};

// A context on the whole client area of a window.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* window);
};
