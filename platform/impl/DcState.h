#pragma once
// The state of a drawing context, for the layer's own use.
#include <memory>
#include <optional>

#include <QImage>
#include <QPointer>
#include <QRegion>

#include "platform/Dc.h"
#include "platform/impl/DialogWindow.h"
#include "platform/impl/GdiData.h"
#include "platform/impl/PixelRatio.h"

// What a context has selected and where its drawing goes. Every call opens its
// own painter and closes it again, so a bitmap is never held between calls.
// Calls take logical pixels; the target holds device pixels at its own ratio,
// and every figure is made at that ratio (see PixelRatio.h).
struct DcState : LiveObject<LiveKind::Context> {
    HDC handle = nullptr;
    QPointer<DialogWindow> window;  // window contexts draw into its surface
    bool isWindow = false;
    qreal ratio = 1;                    // what compatible contexts and bitmaps take
    std::optional<QRegion> systemClip;  // the paint area of a paint context, logical
    std::optional<RegionShape> clip;    // the selected clipping region
    // The selected region in device pixels, made once for the last ratio asked.
    mutable qreal clipRatio = 0;
    mutable QRegion deviceClip;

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
        if (isWindow)
            return window ? &window->Surface() : nullptr;
        return bitmapData && !bitmapData->readOnly ? &bitmapData->image : nullptr;
    }

    // Where drawing may go on the target, in its device pixels.
    QRegion Clip(const QImage& target) const
    {
        const DeviceScale scale = ScaleOf(target);
        QRegion r(target.rect());
        if (systemClip)
            r &= scale.Map(*systemClip);
        if (clip) {
            if (clipRatio != scale.ratio) {
                deviceClip = DeviceRegion(*clip, scale);
                clipRatio = scale.ratio;
            }
            r &= deviceClip;
        }
        return r;
    }

    // The device pixels of the target that a call has drawn.
    void Changed(const QRect& deviceBounds)
    {
        if (!isWindow || !window)
            return;
        QImage& surface = window->Surface();
        window->SurfaceChanged(ScaleOf(surface).Cover(deviceBounds & surface.rect()));
    }
};

DcState* StateOf(const CDC* dc);
// The ratio memory contexts made for no context take instead of the screen's
// (0: the screen's); only the test support sets it.
extern double g_memoryContextRatio;
