#include "platform/Gdi.h"

#include <atomic>

#include <QPainter>

#include "platform/App.h"
#include "platform/impl/FontMapping.h"
#include "platform/impl/GdiData.h"
#include "platform/impl/Raster.h"

namespace {

std::atomic<int> g_live[static_cast<int>(LiveKind::Count)];

QRegion RegionOfSpans(const std::vector<Span>& spans)
{
    std::vector<QRect> rects;
    rects.reserve(spans.size());
    for (const Span& s : spans)
        rects.emplace_back(s.x0, s.y, s.x1 - s.x0, 1);
    QRegion region;
    if (!rects.empty())
        region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}

int RegionType(const QRegion& r)
{
    if (r.isEmpty())
        return NULLREGION;
    return r.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace

void CountLive(LiveKind kind, int change) { g_live[static_cast<int>(kind)] += change; }
int LiveCount(LiveKind kind) { return g_live[static_cast<int>(kind)]; }

QRegion RoundRectRegion(int left, int top, int right, int bottom, int ew, int eh)
{
    return RegionOfSpans(RoundRectSpans(left, top, right, bottom, ew, eh));
}

QRegion SpansRegion(const std::vector<Span>& spans) { return RegionOfSpans(spans); }

QRegion DeviceRegion(const RegionShape& region, const DeviceScale& scale)
{
    if (scale.Unit() || !region.roundRect)
        return scale.Map(region.region);
    const auto& [left, top, right, bottom, ew, eh] = *region.roundRect;
    return RoundRectRegion(scale.Map(left), scale.Map(top), scale.Map(right), scale.Map(bottom), scale.Map(ew),
                           scale.Map(eh));
}

void CGdiObject::AssignHandle()
{
    static std::uintptr_t next = 0x20000;
    next += 4;
    m_hObject = reinterpret_cast<HGDIOBJ>(next);
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    ReleaseData();
    m_hObject = nullptr;
    return TRUE;
}

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    if (m_hObject)
        return FALSE;
    auto data = std::make_shared<PenData>();
    data->style = style;
    data->width = width < 1 ? 1 : width;
    data->color = color;
    m_data = std::move(data);
    AssignHandle();
    return TRUE;
}

BOOL CPen::CreateStockObject(int index)
{
    switch (index) {
    case WHITE_PEN: return CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    case BLACK_PEN: return CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    case NULL_PEN: return CreatePen(PS_NULL, 1, 0);
    default: return FALSE;
    }
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    if (m_hObject)
        return FALSE;
    auto data = std::make_shared<BrushData>();
    data->color = color;
    m_data = std::move(data);
    AssignHandle();
    return TRUE;
}

BOOL CBrush::CreateStockObject(int index)
{
    switch (index) {
    case WHITE_BRUSH: return CreateSolidBrush(RGB(255, 255, 255));
    case BLACK_BRUSH: return CreateSolidBrush(RGB(0, 0, 0));
    case NULL_BRUSH: {
        if (m_hObject)
            return FALSE;
        auto data = std::make_shared<BrushData>();
        data->null = true;
        m_data = std::move(data);
        AssignHandle();
        return TRUE;
    }
    default: return FALSE;
    }
}

BOOL CFont::CreateFont(int height, int, int, int, int weight, BYTE italic, BYTE underline, BYTE strikeOut, BYTE, BYTE,
                       BYTE, BYTE, BYTE pitchAndFamily, const char* faceName)
{
    if (m_hObject)
        return FALSE;
    InitPlatform();
    FontRequest request;
    request.height = height;
    request.weight = weight;
    request.italic = italic != 0;
    request.underline = underline != 0;
    request.strikeOut = strikeOut != 0;
    request.pitchAndFamily = pitchAndFamily;
    request.face = QString::fromUtf8(faceName ? faceName : "");
    m_data = MakeFont(request);
    AssignHandle();
    return TRUE;
}

BOOL CFont::CreateStockObject(int index)
{
    if (index != SYSTEM_FONT)
        return FALSE;
    // The context's default font: a bold sans serif face of cell height 16.
    return CreateFont(16, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      DEFAULT_QUALITY, FF_SWISS, "System");
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    if (m_hObject)
        return FALSE;
    InitPlatform();
    auto data = std::make_shared<BitmapData>();
    data->image = NewPicture(QSize(width > 0 ? width : 1, height > 0 ? height : 1), ContextPixelRatio(dc), Qt::black);
    m_data = std::move(data);
    AssignHandle();
    return TRUE;
}

BOOL CBitmap::GetBitmap(BITMAP* info) const
{
    if (!m_data)
        return FALSE;
    const QSize size = LogicalSize(m_data->image);
    info->bmWidth = size.width();
    info->bmHeight = size.height();
    return TRUE;
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    if (m_hObject)
        return FALSE;
    auto data = std::make_shared<RgnData>();
    if (right > left && bottom > top)
        data->region = QRegion(QRect(left, top, right - left, bottom - top));
    m_data = std::move(data);
    AssignHandle();
    return TRUE;
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT rect)
{
    return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

BOOL CRgn::CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    if (m_hObject)
        return FALSE;
    auto data = std::make_shared<RgnData>();
    data->region = RoundRectRegion(left, top, right, bottom, ellipseWidth, ellipseHeight);
    data->roundRect = std::array<int, 6>{left, top, right, bottom, ellipseWidth, ellipseHeight};
    m_data = std::move(data);
    AssignHandle();
    return TRUE;
}

BOOL CRgn::PtInRegion(int x, int y) const { return m_data && m_data->region.contains(QPoint(x, y)); }

int CRgn::GetRgnBox(LPRECT rect) const
{
    if (!m_data)
        return RGN_ERROR;
    QRect b = m_data->region.boundingRect();
    *rect = RECT{b.x(), b.y(), b.x() + b.width(), b.y() + b.height()};
    return RegionType(m_data->region);
}
