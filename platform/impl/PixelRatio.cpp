#include "platform/impl/PixelRatio.h"

#include <cmath>
#include <vector>

#include <QGuiApplication>
#include <QScreen>

QRect DeviceScale::Map(const QRect& r) const
{
    if (Unit() || r.isEmpty())
        return r;
    const QPoint topLeft = Map(r.topLeft());
    const QPoint bottomRight = Map(QPoint(r.x() + r.width(), r.y() + r.height()));
    return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}

QRegion DeviceScale::Map(const QRegion& r) const
{
    if (Unit() || r.isEmpty())
        return r;
    std::vector<QRect> rects;
    rects.reserve(static_cast<size_t>(r.rectCount()));
    for (const QRect& rect : r)
        rects.push_back(Map(rect));
    QRegion device;
    device.setRects(rects.data(), static_cast<int>(rects.size()));
    return device;
}

QRect DeviceScale::Cover(const QRect& device) const
{
    if (Unit() || device.isEmpty())
        return device;
    const int left = static_cast<int>(std::floor(device.x() / ratio));
    const int top = static_cast<int>(std::floor(device.y() / ratio));
    const int right = static_cast<int>(std::ceil((device.x() + device.width()) / ratio));
    const int bottom = static_cast<int>(std::ceil((device.y() + device.height()) / ratio));
    return QRect(left, top, right - left, bottom - top);
}

QImage NewPicture(const QSize& logical, qreal ratio, const QColor& fill)
{
    const DeviceScale scale{ratio};
    QImage image(scale.Map(logical.width()), scale.Map(logical.height()), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(fill);
    return image;
}

QSize LogicalSize(const QImage& image)
{
    const qreal r = image.devicePixelRatio();
    if (r == 1)
        return image.size();
    return QSize(qRound(image.width() / r), qRound(image.height() / r));
}

qreal ScreenPixelRatio()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

DevicePixels::DevicePixels(QImage& image) : m_image(&image)
{
    if (image.devicePixelRatio() == 1)
        return;
    m_view = QImage(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
    m_image = &m_view;
}
