// The surface of a dialog window: the picture its paint handler draws, held at
// the device pixel ratio of the window's screen and shown one to one.
#include <QPaintEvent>
#include <QPainter>

#include "platform/impl/DialogWindow.h"
#include "platform/impl/GdiData.h"

namespace {

void FillFace(QImage& surface, const QRegion& logical)
{
    const QRegion device = ScaleOf(surface).Map(logical);
    DevicePixels pixels(surface);
    QPainter p(&*pixels);
    for (const QRect& r : device)
        p.fillRect(r, ToQColor(kDialogFace));
}

// A new surface of the size at the ratio, with as much of the old picture as
// fits (scaled, when the ratio differs) on the face colour.
QImage Remade(const QImage& old, const QSize& logical, qreal ratio)
{
    QImage surface = NewPicture(logical, ratio, ToQColor(kDialogFace));
    QPainter p(&surface);
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(LogicalSize(old))), old);
    return surface;
}

}  // namespace

void DialogWindow::ResizeSurface(const QSize& size)
{
    const QSize oldSize = ClientSize();
    m_surface = Remade(m_surface, size, m_surface.devicePixelRatio());
    setFixedSize(size);
    Invalidate(QRegion(QRect(QPoint(0, 0), size)) - QRegion(QRect(QPoint(0, 0), oldSize)), true);
}

void DialogWindow::MatchScreenRatio()
{
    const qreal ratio = devicePixelRatioF();
    if (ratio == m_surface.devicePixelRatio())
        return;
    m_surface = Remade(m_surface, ClientSize(), ratio);
    Invalidate(QRegion(rect()), true);
    MSG msg{};
    msg.hwnd = m_hwnd;
    msg.message = WM_DPICHANGED;
    msg.wParam = static_cast<WPARAM>(qRound(96 * ratio));
    Post(msg);
}

void DialogWindow::SurfaceChanged(const QRect& r)
{
    if (isVisible() && !isMinimized() && !r.isEmpty())
        repaint(r);
}

QRegion DialogWindow::BeginPaint(bool* erase)
{
    QRegion region = m_paintRegion;
    *erase = m_paintErase;
    m_paintRegion = QRegion();
    m_paintErase = false;
    if (*erase && !region.isEmpty()) {
        FillFace(m_surface, region);
        SurfaceChanged(region.boundingRect());
    }
    return region;
}

void DialogWindow::paintEvent(QPaintEvent* e)
{
    // Qt only shows the finished surface; the dialog's painting happens
    // elsewhere. Each rectangle goes across as the surface's device pixels.
    if (devicePixelRatioF() != m_surface.devicePixelRatio())
        MatchScreenRatio();
    const DeviceScale scale = ScaleOf(m_surface);
    QPainter p(this);
    const QRegion shown = e->region() & QRect(QPoint(0, 0), ClientSize());
    for (const QRect& r : shown)
        p.drawImage(QRectF(r), m_surface, QRectF(scale.Map(r)));
    // A window manager that sizes the window anyway gets the dialog's face
    // beyond the dialog.
    for (const QRect& r : e->region() - shown)
        p.fillRect(r, ToQColor(kDialogFace));
}
