#pragma once
// Drawing objects: pens, brushes, fonts, bitmaps and regions. An object is
// empty until one of its Create calls succeeds; DeleteObject makes it empty
// again. A drawing context that has an object selected keeps using what the
// object held when it was selected, so deleting an object never leaves a
// context with a dangling picture.
#include <memory>

#include "platform/Geometry.h"

struct PenData;
struct BrushData;
struct FontData;
struct BitmapData;
struct RgnData;
class CDC;

struct BITMAP {
    int bmWidth;
    int bmHeight;
};

class CGdiObject {
public:
    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual ~CGdiObject() = default;

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    BOOL DeleteObject();

protected:
    void AssignHandle();
    virtual void ReleaseData() = 0;
    HGDIOBJ m_hObject = nullptr;
};

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
    BOOL CreatePen(int style, int width, COLORREF color);
    BOOL CreateStockObject(int index);
    const std::shared_ptr<const PenData>& Data() const { return m_data; }

private:
    void ReleaseData() override { m_data.reset(); }
    std::shared_ptr<const PenData> m_data;
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    BOOL CreateSolidBrush(COLORREF color);
    BOOL CreateStockObject(int index);
    const std::shared_ptr<const BrushData>& Data() const { return m_data; }

private:
    void ReleaseData() override { m_data.reset(); }
    std::shared_ptr<const BrushData> m_data;
};

class CFont : public CGdiObject {
public:
    // height > 0: the cell height (ascent + descent) in pixels; height < 0: the
    // character (em) height; 0: the default size. Width, escapement,
    // orientation, character set, precisions, quality and pitch are accepted
    // and not used: every font here has its natural width and is upright.
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                    BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                    BYTE pitchAndFamily, const char* faceName);
    BOOL CreateStockObject(int index);
    const std::shared_ptr<const FontData>& Data() const { return m_data; }

private:
    void ReleaseData() override { m_data.reset(); }
    std::shared_ptr<const FontData> m_data;
};

class CBitmap : public CGdiObject {
public:
    // A bitmap of the screen's colour depth; its pixels start black. Its size
    // is logical; it holds its pixels at the device pixel ratio of the
    // context (the screen's for none).
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    BOOL GetBitmap(BITMAP* info) const;  // the logical size
    const std::shared_ptr<BitmapData>& Data() const { return m_data; }

private:
    void ReleaseData() override { m_data.reset(); }
    std::shared_ptr<BitmapData> m_data;
};

class CRgn : public CGdiObject {
public:
    BOOL CreateRectRgn(int left, int top, int right, int bottom);
    BOOL CreateRectRgnIndirect(LPCRECT rect);
    // The pixels that RoundRect with the same arguments covers.
    BOOL CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    BOOL PtInRegion(int x, int y) const;
    int GetRgnBox(LPRECT rect) const;
    const std::shared_ptr<const RgnData>& Data() const { return m_data; }

private:
    void ReleaseData() override { m_data.reset(); }
    std::shared_ptr<const RgnData> m_data;
};
