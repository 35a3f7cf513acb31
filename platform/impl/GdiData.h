#pragma once
// What the drawing objects hold, in Qt terms.
#include <array>
#include <optional>

#include <QFont>
#include <QImage>
#include <QRegion>
#include <QString>

#include "platform/Win32Types.h"
#include "platform/impl/PixelRatio.h"

// Every drawing context and every pen, brush, font, bitmap and region that
// exists is counted, so that a test can show a window leaves none behind.
enum class LiveKind { Context, Bitmap, Font, Pen, Brush, Region, Count };
void CountLive(LiveKind kind, int change);
int LiveCount(LiveKind kind);

template <LiveKind K>
struct LiveObject {
    LiveObject() { CountLive(K, 1); }
    LiveObject(const LiveObject&) { CountLive(K, 1); }
    LiveObject& operator=(const LiveObject&) = default;
    ~LiveObject() { CountLive(K, -1); }
};

struct PenData : LiveObject<LiveKind::Pen> {
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = 0;
};

struct BrushData : LiveObject<LiveKind::Brush> {
    bool null = false;
    COLORREF color = 0;
};

struct FontData : LiveObject<LiveKind::Font> {
    QFont font;           // pinned: full hinting, no kerning, no shaping, no fallback faces
    bool symbol = false;  // draws r l n m s b as Greek letters
    int ascent = 0;
    int descent = 0;
    int CellHeight() const { return ascent + descent; }
};

struct BitmapData : LiveObject<LiveKind::Bitmap> {
    QImage image;           // RGB32, device pixels at the ratio it was made for
    bool readOnly = false;  // the 1x1 bitmap a new memory context starts with
};

struct RegionShape {
    QRegion region;  // logical pixels
    // A rounded rectangle's left, top, right, bottom and ellipse diameters,
    // so that the region at another ratio is the figure made at that ratio.
    std::optional<std::array<int, 6>> roundRect;
};

struct RgnData : LiveObject<LiveKind::Region>, RegionShape {};

inline QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline COLORREF FromQRgb(QRgb c) { return RGB(qRed(c), qGreen(c), qBlue(c)); }

#include <vector>
struct Span;
// Regions of the figures of the drawing rules.
QRegion RoundRectRegion(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
QRegion SpansRegion(const std::vector<Span>& spans);
// A region in the device pixels of a scale.
QRegion DeviceRegion(const RegionShape& region, const DeviceScale& scale);

class CDC;
// The device pixel ratio of a context: of its window, or of the context it was
// made compatible with; the screen's for none.
double ContextPixelRatio(const CDC* dc);
