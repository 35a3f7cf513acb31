#include "platform/Dc.h"

#include <optional>

#include <QFontMetrics>
#include <QPainter>
#include <QPointer>

#include "platform/App.h"
#include "platform/Wnd.h"
#include "platform/impl/DialogWindow.h"
#include "platform/impl/FontMapping.h"
#include "platform/impl/GdiData.h"
#include "platform/impl/Raster.h"

// What a context has selected and where its drawing goes. Every call opens its
// own painter and closes it again, so a bitmap is never held between calls.
struct DcState : LiveObject<LiveKind::Context> {
    HDC handle = nullptr;
    QPointer<DialogWindow> window;  // window contexts draw into its surface
    bool isWindow = false;
    std::optional<QRegion> systemClip;  // the paint area of a paint context
    std::optional<QRegion> clip;        // the selected clipping region

    CBitmap* bitmap = nullptr;
    std::shared_ptr<BitmapData> bitmapData;
    CPen* pen = nullptr;
    std::shared_ptr<const PenData> penData;
    CBrush* brush = nullptr;
    std::shared_ptr<const BrushData> brushData;
    CFont* font = nullptr;
    std::shared_ptr<const FontData> fontData;

    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int mapMode = MM_TEXT;
    CPoint position;

    QImage* Target()
    {
        if (isWindow) return window ? &window->Surface() : nullptr;
        return bitmapData && !bitmapData->readOnly ? &bitmapData->image : nullptr;
    }

    QRegion Clip(const QImage& target) const
    {
        QRegion r(target.rect());
        if (systemClip) r &= *systemClip;
        if (clip) r &= *clip;
        return r;
    }

    void Changed(const QRect& bounds)
    {
        if (isWindow && window) window->SurfaceChanged(bounds & window->Surface().rect());
    }
};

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

void FillRegion(DcState& s, const QRegion& area, COLORREF color)
{
    QImage* img = s.Target();
    if (!img) return;
    QRegion r = area & s.Clip(*img);
    if (r.isEmpty()) return;
    {
        QPainter p(img);
        QColor c = ToQColor(color);
        for (const QRect& rect : r) p.fillRect(rect, c);
    }
    s.Changed(r.boundingRect());
}

void SetPixels(DcState& s, const std::vector<POINT>& points, COLORREF color)
{
    QImage* img = s.Target();
    if (!img || points.empty()) return;
    QRegion clip = s.Clip(*img);
    QRgb rgb = ToQColor(color).rgb();
    QRect bounds;
    for (const POINT& pt : points) {
        if (!clip.contains(QPoint(pt.x, pt.y))) continue;
        img->setPixel(pt.x, pt.y, rgb);
        bounds |= QRect(pt.x, pt.y, 1, 1);
    }
    s.Changed(bounds);
}

int RegionKind(const QRegion& r)
{
    if (r.isEmpty()) return NULLREGION;
    return r.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace

CDC::CDC() = default;
CDC::~CDC() = default;

BOOL CDC::CreateCompatibleDC(CDC*)
{
    if (m_state) return FALSE;
    m_state = NewState();
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    if (!m_state) return FALSE;
    m_state.reset();
    return TRUE;
}

HDC CDC::GetSafeHdc() const { return m_state ? m_state->handle : nullptr; }

void CDC::AttachWindow(CWnd* window, bool paint)
{
    m_state = NewState();
    m_state->isWindow = true;
    WindowHandle* h = window ? LookupWindow(window->m_hWnd) : nullptr;
    if (h && h->kind == WindowKind::Dialog) m_state->window = h->dialog;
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
    if (!m_state || !pen || !pen->Data()) return nullptr;
    CPen* previous = m_state->pen;
    m_state->pen = pen;
    m_state->penData = pen->Data();
    return previous;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    if (!m_state || !brush || !brush->Data()) return nullptr;
    CBrush* previous = m_state->brush;
    m_state->brush = brush;
    m_state->brushData = brush->Data();
    return previous;
}

CFont* CDC::SelectObject(CFont* font)
{
    if (!m_state || !font || !font->Data()) return nullptr;
    CFont* previous = m_state->font;
    m_state->font = font;
    m_state->fontData = font->Data();
    return previous;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    if (!m_state || m_state->isWindow || !bitmap || !bitmap->Data()) return nullptr;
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
    if (!m_state) return RGN_ERROR;
    if (!region || !region->Data()) m_state->clip.reset();
    else m_state->clip = region->Data()->region;
    QImage* img = m_state->Target();
    return img ? RegionKind(m_state->Clip(*img)) : NULLREGION;
}

int CDC::SetMapMode(int mode)
{
    if (!m_state || mode != MM_TEXT) return 0;
    int previous = m_state->mapMode;
    m_state->mapMode = mode;
    return previous;
}

int CDC::GetMapMode() const { return m_state ? m_state->mapMode : 0; }

int CDC::SetBkMode(int mode)
{
    if (!m_state) return 0;
    int previous = m_state->bkMode;
    m_state->bkMode = mode;
    return previous;
}

int CDC::GetBkMode() const { return m_state ? m_state->bkMode : 0; }

COLORREF CDC::SetBkColor(COLORREF color)
{
    if (!m_state) return CLR_INVALID;
    COLORREF previous = m_state->bkColor;
    m_state->bkColor = color;
    return previous;
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    if (!m_state) return CLR_INVALID;
    COLORREF previous = m_state->textColor;
    m_state->textColor = color;
    return previous;
}

COLORREF CDC::GetTextColor() const { return m_state ? m_state->textColor : CLR_INVALID; }

CPoint CDC::MoveTo(int x, int y)
{
    if (!m_state) return CPoint();
    CPoint previous = m_state->position;
    m_state->position = CPoint(x, y);
    return previous;
}

BOOL CDC::LineTo(int x, int y)
{
    if (!m_state) return FALSE;
    CPoint from = m_state->position;
    m_state->position = CPoint(x, y);
    if (!PenDraws(*m_state)) return TRUE;
    const PenData& pen = *m_state->penData;
    if (pen.width <= 1) {
        SetPixels(*m_state, LinePixels(from.x, from.y, x, y), pen.color);
        return TRUE;
    }
    // A wide pen draws the whole stroke with round ends.
    QImage* img = m_state->Target();
    if (!img) return TRUE;
    QRegion clip = m_state->Clip(*img);
    {
        QPainter p(img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setClipRegion(clip);
        p.setPen(QPen(ToQColor(pen.color), pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(from.x, from.y, x, y);
    }
    QRect bounds = QRect(QPoint(from.x, from.y), QPoint(x, y)).normalized().adjusted(-pen.width, -pen.width, pen.width, pen.width);
    m_state->Changed(bounds);
    return TRUE;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color)
{
    if (!m_state) return CLR_INVALID;
    QImage* img = m_state->Target();
    if (!img || !m_state->Clip(*img).contains(QPoint(x, y))) return CLR_INVALID;
    SetPixels(*m_state, {POINT{x, y}}, color);
    return color;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    if (!m_state) return CLR_INVALID;
    QImage* img = m_state->Target();
    if (!img || !img->rect().contains(x, y)) return CLR_INVALID;
    return FromQRgb(img->pixel(x, y));
}

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    if (!m_state || !rect || !brush || !brush->Data() || brush->Data()->null) return;
    if (rect->right <= rect->left || rect->bottom <= rect->top) return;
    FillRegion(*m_state, QRegion(QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top)),
               brush->Data()->color);
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    FillSolidRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, color);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    if (!m_state || cx <= 0 || cy <= 0) return;
    FillRegion(*m_state, QRegion(QRect(x, y, cx, cy)), color);
}

BOOL CDC::RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    if (!m_state) return FALSE;
    std::vector<Span> figure = RoundRectSpans(left, top, right, bottom, ellipseWidth, ellipseHeight);
    std::vector<Span> inside = figure;
    bool outlined = PenDraws(*m_state);
    if (outlined) {
        for (int i = 0; i < m_state->penData->width; ++i) inside = ErodeSpans(inside);
    }
    QRegion all = SpansRegion(figure);
    QRegion fill = SpansRegion(inside);
    if (BrushFills(*m_state)) FillRegion(*m_state, fill, m_state->brushData->color);
    if (outlined) FillRegion(*m_state, all - fill, m_state->penData->color);
    return TRUE;
}

BOOL CDC::RoundRect(LPCRECT rect, POINT ellipse)
{
    return RoundRect(rect->left, rect->top, rect->right, rect->bottom, ellipse.x, ellipse.y);
}

BOOL CDC::TextOut(int x, int y, const CString& text) { return TextOut(x, y, text.c_str(), text.GetLength()); }

BOOL CDC::TextOut(int x, int y, const char* text, int length)
{
    if (!m_state || !m_state->fontData) return FALSE;
    QImage* img = m_state->Target();
    if (!img) return FALSE;
    const FontData& font = *m_state->fontData;
    QString drawn = DrawnText(font, text, length);
    QFontMetrics fm(font.font);
    int width = fm.horizontalAdvance(drawn);
    int cell = font.CellHeight();
    QRegion clip = m_state->Clip(*img);
    {
        QPainter p(img);
        p.setClipRegion(clip);
        if (m_state->bkMode == OPAQUE) p.fillRect(QRect(x, y, width, cell), ToQColor(m_state->bkColor));
        p.setFont(font.font);
        p.setPen(ToQColor(m_state->textColor));
        p.drawText(QPoint(x, y + font.ascent), drawn);
    }
    // Glyphs may reach a little past their advance on either side.
    m_state->Changed(QRect(x - cell, y, width + 2 * cell, cell));
    return TRUE;
}

CSize CDC::GetTextExtent(const CString& text) const { return GetTextExtent(text.c_str(), text.GetLength()); }

CSize CDC::GetTextExtent(const char* text, int length) const
{
    if (!m_state || !m_state->fontData) return CSize();
    const FontData& font = *m_state->fontData;
    QFontMetrics fm(font.font);
    return CSize(fm.horizontalAdvance(DrawnText(font, text, length)), font.CellHeight());
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource, DWORD rop)
{
    if (!m_state || !source || !source->m_state || rop != SRCCOPY || width <= 0 || height <= 0) return FALSE;
    QImage* dst = m_state->Target();
    QImage* src = source->m_state->Target();
    if (!src && !source->m_state->isWindow && source->m_state->bitmapData) src = &source->m_state->bitmapData->image;
    if (!dst || !src) return FALSE;
    QRect from = QRect(xSource, ySource, width, height) & src->rect();
    if (from.isEmpty()) return TRUE;
    QPoint to(x + (from.x() - xSource), y + (from.y() - ySource));
    QImage block = src->copy(from);  // the source may be the destination
    QRegion clip = m_state->Clip(*dst);
    {
        QPainter p(dst);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setClipRegion(clip);
        p.drawImage(to, block);
    }
    m_state->Changed(QRect(to, from.size()));
    return TRUE;
}

CPaintDC::CPaintDC(CWnd* window) { AttachWindow(window, true); }
CPaintDC::~CPaintDC() = default;

CClientDC::CClientDC(CWnd* window) { AttachWindow(window, false); }
