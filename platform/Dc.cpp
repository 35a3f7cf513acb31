#include "platform/Dc.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/App.h"
#include "platform/Wnd.h"
#include "platform/impl/DcState.h"
#include "platform/impl/DialogWindow.h"
#include "platform/impl/FontMapping.h"
#include "platform/impl/Raster.h"

namespace {

struct StockObjects {
    CPen blackPen, whitePen, nullPen;
    CBrush whiteBrush, blackBrush, nullBrush;
    CFont systemFont;
    CBitmap bitmap;
    StockObjects()
    {
        blackPen.CreateStockObject(BLACK_PEN);
        whitePen.CreateStockObject(WHITE_PEN);
        nullPen.CreateStockObject(NULL_PEN);
        whiteBrush.CreateStockObject(WHITE_BRUSH);
        blackBrush.CreateStockObject(BLACK_BRUSH);
        nullBrush.CreateStockObject(NULL_BRUSH);
        systemFont.CreateStockObject(SYSTEM_FONT);
        bitmap.CreateCompatibleBitmap(nullptr, 1, 1);
        bitmap.Data()->readOnly = true;
    }
};

StockObjects& Stock()
{
    static StockObjects stock;
    return stock;
}

HDC NextDcHandle()
{
    static std::uintptr_t next = 0x30000;
    next += 4;
    return reinterpret_cast<HDC>(next);
}

std::unique_ptr<DcState> NewState()
{
    InitPlatform();
    auto s = std::make_unique<DcState>();
    StockObjects& stock = Stock();
    s->handle = NextDcHandle();
    s->pen = &stock.blackPen;
    s->penData = stock.blackPen.Data();
    s->brush = &stock.whiteBrush;
    s->brushData = stock.whiteBrush.Data();
    s->font = &stock.systemFont;
    s->fontData = stock.systemFont.Data();
    s->bitmap = &stock.bitmap;
    s->bitmapData = stock.bitmap.Data();
    return s;
}

bool PenDraws(const DcState& s) { return s.penData && s.penData->style != PS_NULL; }
bool BrushFills(const DcState& s) { return s.brushData && !s.brushData->null; }

// Fills an area given in the target's device pixels.
void FillDevice(DcState& s, QImage& img, const QRegion& area, COLORREF color)
{
    QRegion r = area & s.Clip(img);
    if (r.isEmpty())
        return;
    {
        DevicePixels device(img);
        QPainter p(&*device);
        QColor c = ToQColor(color);
        for (const QRect& rect : r)
            p.fillRect(rect, c);
    }
    s.Changed(r.boundingRect());
}

void FillLogical(DcState& s, const QRect& area, COLORREF color)
{
    if (QImage* img = s.Target())
        FillDevice(s, *img, QRegion(ScaleOf(*img).Map(area)), color);
}

// A one-pixel line made at device resolution: a line of squares one logical
// pixel (ratio device pixels) across, so it looks as at ratio 1, only sharper.
void DrawThinLine(DcState& s, CPoint from, CPoint to, COLORREF color)
{
    QImage* img = s.Target();
    if (!img)
        return;
    const DeviceScale scale = ScaleOf(*img);
    const int t = scale.Thickness();
    const QPoint a = scale.Map(QPoint(from.x, from.y));
    const QPoint b = scale.Map(QPoint(to.x, to.y));
    const std::vector<POINT> squares = ThickLineSquares(a.x(), a.y(), b.x(), b.y(), t);
    if (squares.empty())
        return;
    const QRegion clip = s.Clip(*img);
    const QRgb rgb = ToQColor(color).rgb();
    QRect bounds;
    DevicePixels device(*img);
    for (const POINT& sq : squares) {
        for (int y = sq.y; y < sq.y + t; ++y) {
            for (int x = sq.x; x < sq.x + t; ++x) {
                if (!clip.contains(QPoint(x, y)))
                    continue;
                device->setPixel(x, y, rgb);
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    s.Changed(bounds);
}

int RegionKind(const QRegion& r)
{
    if (r.isEmpty())
        return NULLREGION;
    return r.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace

double g_memoryContextRatio = 0;

CDC::CDC() = default;
CDC::~CDC() = default;

BOOL CDC::CreateCompatibleDC(CDC* dc)
{
    if (m_state)
        return FALSE;
    m_state = NewState();
    m_state->ratio = ContextPixelRatio(dc);
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    if (!m_state)
        return FALSE;
    m_state.reset();
    return TRUE;
}

HDC CDC::GetSafeHdc() const { return m_state ? m_state->handle : nullptr; }

void CDC::AttachWindow(CWnd* window, bool paint)
{
    m_state = NewState();
    m_state->isWindow = true;
    WindowHandle* h = window ? LookupWindow(window->m_hWnd) : nullptr;
    if (h && h->kind == WindowKind::Dialog)
        m_state->window = h->dialog;
    m_state->ratio = m_state->window ? m_state->window->Surface().devicePixelRatio() : ScreenPixelRatio();
    if (paint) {
        bool erase = false;
        QRegion area = m_state->window ? m_state->window->BeginPaint(&erase) : QRegion();
        m_state->systemClip = area;
        if (auto* cp = dynamic_cast<CPaintDC*>(this)) {
            QRect b = area.boundingRect();
            cp->m_ps.hdc = m_state->handle;
            cp->m_ps.fErase = erase ? TRUE : FALSE;
            cp->m_ps.rcPaint = RECT{b.x(), b.y(), b.x() + b.width(), b.y() + b.height()};
        }
    }
}

CPen* CDC::SelectObject(CPen* pen)
{
    if (!m_state || !pen || !pen->Data())
        return nullptr;
    CPen* previous = m_state->pen;
    m_state->pen = pen;
    m_state->penData = pen->Data();
    return previous;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    if (!m_state || !brush || !brush->Data())
        return nullptr;
    CBrush* previous = m_state->brush;
    m_state->brush = brush;
    m_state->brushData = brush->Data();
    return previous;
}

CFont* CDC::SelectObject(CFont* font)
{
    if (!m_state || !font || !font->Data())
        return nullptr;
    CFont* previous = m_state->font;
    m_state->font = font;
    m_state->fontData = font->Data();
    return previous;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    if (!m_state || m_state->isWindow || !bitmap || !bitmap->Data())
        return nullptr;
    CBitmap* previous = m_state->bitmap;
    m_state->bitmap = bitmap;
    m_state->bitmapData = bitmap->Data();
    return previous;
}

int CDC::SelectObject(CRgn* region) { return SelectClipRgn(region); }

CGdiObject* CDC::SelectStockObject(int index)
{
    StockObjects& stock = Stock();
    switch (index) {
    case WHITE_PEN: return SelectObject(&stock.whitePen);
    case BLACK_PEN: return SelectObject(&stock.blackPen);
    case NULL_PEN: return SelectObject(&stock.nullPen);
    case WHITE_BRUSH: return SelectObject(&stock.whiteBrush);
    case BLACK_BRUSH: return SelectObject(&stock.blackBrush);
    case NULL_BRUSH: return SelectObject(&stock.nullBrush);
    case SYSTEM_FONT: return SelectObject(&stock.systemFont);
    default: return nullptr;
    }
}

int CDC::SelectClipRgn(CRgn* region)
{
    if (!m_state)
        return RGN_ERROR;
    if (!region || !region->Data())
        m_state->clip.reset();
    else
        m_state->clip = static_cast<const RegionShape&>(*region->Data());
    m_state->clipRatio = 0;
    QImage* img = m_state->Target();
    return img ? RegionKind(m_state->Clip(*img)) : NULLREGION;
}

int CDC::SetMapMode(int mode)
{
    if (!m_state || mode != MM_TEXT)
        return 0;
    int previous = m_state->mapMode;
    m_state->mapMode = mode;
    return previous;
}

int CDC::GetMapMode() const { return m_state ? m_state->mapMode : 0; }

int CDC::SetBkMode(int mode)
{
    if (!m_state)
        return 0;
    int previous = m_state->bkMode;
    m_state->bkMode = mode;
    return previous;
}

int CDC::GetBkMode() const { return m_state ? m_state->bkMode : 0; }

COLORREF CDC::SetBkColor(COLORREF color)
{
    if (!m_state)
        return CLR_INVALID;
    COLORREF previous = m_state->bkColor;
    m_state->bkColor = color;
    return previous;
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    if (!m_state)
        return CLR_INVALID;
    COLORREF previous = m_state->textColor;
    m_state->textColor = color;
    return previous;
}

COLORREF CDC::GetTextColor() const { return m_state ? m_state->textColor : CLR_INVALID; }

CPoint CDC::MoveTo(int x, int y)
{
    if (!m_state)
        return CPoint();
    CPoint previous = m_state->position;
    m_state->position = CPoint(x, y);
    return previous;
}

BOOL CDC::LineTo(int x, int y)
{
    if (!m_state)
        return FALSE;
    CPoint from = m_state->position;
    m_state->position = CPoint(x, y);
    if (!PenDraws(*m_state))
        return TRUE;
    const PenData& pen = *m_state->penData;
    if (pen.width <= 1) {
        DrawThinLine(*m_state, from, CPoint(x, y), pen.color);
        return TRUE;
    }
    // A wide pen draws the whole stroke with round ends, scaled to the device.
    QImage* img = m_state->Target();
    if (!img)
        return TRUE;
    const DeviceScale scale = ScaleOf(*img);
    QRegion clip = m_state->Clip(*img);
    {
        DevicePixels device(*img);
        QPainter p(&*device);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setClipRegion(clip);
        if (!scale.Unit())
            p.scale(scale.ratio, scale.ratio);
        p.setPen(QPen(ToQColor(pen.color), pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(from.x, from.y, x, y);
    }
    QRect bounds =
        QRect(QPoint(from.x, from.y), QPoint(x, y)).normalized().adjusted(-pen.width, -pen.width, pen.width, pen.width);
    m_state->Changed(scale.Map(bounds));
    return TRUE;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color)
{
    if (!m_state)
        return CLR_INVALID;
    QImage* img = m_state->Target();
    if (!img)
        return CLR_INVALID;
    const QPoint device = ScaleOf(*img).Map(QPoint(x, y));
    if (!m_state->Clip(*img).contains(device))
        return CLR_INVALID;
    FillLogical(*m_state, QRect(x, y, 1, 1), color);
    return color;
}

// The device pixel at the logical pixel's top-left corner.
COLORREF CDC::GetPixel(int x, int y) const
{
    if (!m_state)
        return CLR_INVALID;
    QImage* img = m_state->Target();
    if (!img)
        return CLR_INVALID;
    const QPoint device = ScaleOf(*img).Map(QPoint(x, y));
    if (!img->rect().contains(device))
        return CLR_INVALID;
    return FromQRgb(img->pixel(device));
}

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    if (!m_state || !rect || !brush || !brush->Data() || brush->Data()->null)
        return;
    if (rect->right <= rect->left || rect->bottom <= rect->top)
        return;
    FillLogical(*m_state, QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top),
                brush->Data()->color);
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    FillSolidRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, color);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    if (!m_state || cx <= 0 || cy <= 0)
        return;
    FillLogical(*m_state, QRect(x, y, cx, cy), color);
}

BOOL CDC::RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    if (!m_state)
        return FALSE;
    QImage* img = m_state->Target();
    if (!img)
        return TRUE;
    // The figure and its outline, pen width × ratio device pixels, are made at
    // device resolution.
    const DeviceScale scale = ScaleOf(*img);
    std::vector<Span> figure = RoundRectSpans(scale.Map(left), scale.Map(top), scale.Map(right), scale.Map(bottom),
                                              scale.Map(ellipseWidth), scale.Map(ellipseHeight));
    std::vector<Span> inside = figure;
    bool outlined = PenDraws(*m_state);
    if (outlined) {
        const int rings = scale.Map(m_state->penData->width);
        for (int i = 0; i < rings; ++i)
            inside = ErodeSpans(inside);
    }
    QRegion all = SpansRegion(figure);
    QRegion fill = SpansRegion(inside);
    if (BrushFills(*m_state))
        FillDevice(*m_state, *img, fill, m_state->brushData->color);
    if (outlined)
        FillDevice(*m_state, *img, all - fill, m_state->penData->color);
    return TRUE;
}

BOOL CDC::RoundRect(LPCRECT rect, POINT ellipse)
{
    return RoundRect(rect->left, rect->top, rect->right, rect->bottom, ellipse.x, ellipse.y);
}

BOOL CDC::TextOut(int x, int y, const CString& text) { return TextOut(x, y, text.c_str(), text.GetLength()); }

BOOL CDC::TextOut(int x, int y, const char* text, int length)
{
    if (!m_state || !m_state->fontData)
        return FALSE;
    QImage* img = m_state->Target();
    if (!img)
        return FALSE;
    const FontData& font = *m_state->fontData;
    QString drawn = DrawnText(font, text, length);
    QFontMetrics fm(font.font);
    int width = fm.horizontalAdvance(drawn);
    int cell = font.CellHeight();
    const DeviceScale scale = ScaleOf(*img);
    QRegion clip = m_state->Clip(*img);
    if (m_state->bkMode == OPAQUE)
        FillDevice(*m_state, *img, QRegion(scale.Map(QRect(x, y, width, cell))), m_state->bkColor);
    {
        // The clip in device pixels, then the text laid out in logical pixels
        // and its glyphs rendered at device resolution.
        DevicePixels device(*img);
        QPainter p(&*device);
        p.setClipRegion(clip);
        if (!scale.Unit())
            p.scale(scale.ratio, scale.ratio);
        p.setFont(font.font);
        p.setPen(ToQColor(m_state->textColor));
        p.drawText(QPoint(x, y + font.ascent), drawn);
    }
    // Glyphs may reach a little past their advance on either side.
    m_state->Changed(scale.Map(QRect(x - cell, y, width + 2 * cell, cell)));
    return TRUE;
}

CSize CDC::GetTextExtent(const CString& text) const { return GetTextExtent(text.c_str(), text.GetLength()); }

CSize CDC::GetTextExtent(const char* text, int length) const
{
    if (!m_state || !m_state->fontData)
        return CSize();
    const FontData& font = *m_state->fontData;
    QFontMetrics fm(font.font);
    return CSize(fm.horizontalAdvance(DrawnText(font, text, length)), font.CellHeight());
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource, DWORD rop)
{
    if (!m_state || !source || !source->m_state || rop != SRCCOPY || width <= 0 || height <= 0)
        return FALSE;
    QImage* dst = m_state->Target();
    QImage* src = source->m_state->Target();
    if (!src && !source->m_state->isWindow && source->m_state->bitmapData)
        src = &source->m_state->bitmapData->image;
    if (!dst || !src)
        return FALSE;
    // Device pixels are copied one to one between pictures of the same ratio;
    // a picture of another ratio is scaled to the destination's, nearest pixel.
    const DeviceScale srcScale = ScaleOf(*src);
    const DeviceScale dstScale = ScaleOf(*dst);
    const QRect wanted = srcScale.Map(QRect(xSource, ySource, width, height));
    const QRect from = wanted & src->rect();
    if (from.isEmpty())
        return TRUE;
    QImage block = src->copy(from);  // the source may be the destination
    block.setDevicePixelRatio(1);
    QRect to(dstScale.Map(QPoint(x, y)) + (from.topLeft() - wanted.topLeft()), from.size());
    if (srcScale.ratio != dstScale.ratio) {
        const QRect logical = srcScale.Cover(from);
        to = dstScale.Map(logical.translated(x - xSource, y - ySource));
    }
    QRegion clip = m_state->Clip(*dst);
    {
        DevicePixels device(*dst);
        QPainter p(&*device);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setClipRegion(clip);
        if (to.size() == block.size())
            p.drawImage(to.topLeft(), block);
        else
            p.drawImage(to, block);
    }
    m_state->Changed(to);
    return TRUE;
}

CPaintDC::CPaintDC(CWnd* window) { AttachWindow(window, true); }
CPaintDC::~CPaintDC() = default;

CClientDC::CClientDC(CWnd* window) { AttachWindow(window, false); }

DcState* StateOf(const CDC* dc) { return dc ? dc->m_state.get() : nullptr; }

double ContextPixelRatio(const CDC* dc)
{
    if (const DcState* s = StateOf(dc))
        return s->ratio;
    InitPlatform();
    return g_memoryContextRatio > 0 ? g_memoryContextRatio : ScreenPixelRatio();
}
