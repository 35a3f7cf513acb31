#pragma once
// Logical and device pixels. Every coordinate the dialog uses is logical; a
// surface or bitmap holds its pixels at the device pixel ratio of the screen
// it is made for, so text and lines are drawn at device resolution. A logical
// pixel is ratio × ratio device pixels: edges are rounded to the nearest
// device pixel, so that neighbouring rectangles still tile without gaps.
#include <QImage>
#include <QRegion>

struct DeviceScale {
    qreal ratio = 1;

    bool Unit() const { return ratio == 1; }
    int Map(int v) const { return Unit() ? v : qRound(v * ratio); }
    QPoint Map(const QPoint& p) const { return QPoint(Map(p.x()), Map(p.y())); }
    QRect Map(const QRect& r) const;
    QRegion Map(const QRegion& r) const;
    // The smallest logical rectangle that covers a device rectangle.
    QRect Cover(const QRect& device) const;
    // The width in device pixels of a line one logical pixel wide.
    int Thickness() const { return qMax(1, qRound(ratio)); }
};

inline DeviceScale ScaleOf(const QImage& image) { return DeviceScale{image.devicePixelRatio()}; }

// An RGB32 picture of a logical size at a ratio, filled with the colour.
QImage NewPicture(const QSize& logical, qreal ratio, const QColor& fill);
QSize LogicalSize(const QImage& image);

// The device pixel ratio of the primary screen: what a drawing context or a
// bitmap made for no window in particular takes.
qreal ScreenPixelRatio();

// The pixels of an image as an image of ratio 1 on the same memory, for a
// painter that works in device pixels; at ratio 1 it is the image itself.
class DevicePixels {
public:
    explicit DevicePixels(QImage& image);
    QImage* operator->() { return m_image; }
    QImage& operator*() { return *m_image; }

private:
    QImage m_view;
    QImage* m_image;
};
