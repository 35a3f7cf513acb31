#pragma once
// What a dialog window tells the window manager about itself beyond Qt's own
// hints: a window of fixed size has no resize function and no resize handle;
// and what shows where a window manager sizes it all the same.
#include <cstdint>

class QWidget;

// X11 only; elsewhere nothing. Writes the window's Motif hints: moving and
// closing, minimising when it has a minimise box; a border, a title and a
// system menu, without resize handles. The window's background becomes the
// face colour (0xRRGGBB), which the X server shows beyond the dialog.
void ApplyFixedFrame(QWidget* window, bool minimizeBox, std::uint32_t faceRgb);
