#pragma once
// Hooks for the window tests: synthetic input that travels the same way as
// real input, tasks run from the message loop, and what the beep and the
// clipboard did.
#include <functional>
#include <vector>

#include "platform/CString.h"
#include "platform/Geometry.h"

class CDC;
class CWnd;

// Runs the task from the message loop after everything queued now. An idle
// task also waits for the paints requested before it.
void PostTask(std::function<void()> task);
void PostIdleTask(std::function<void()> task);
// Runs the task from the message loop once the delay has passed.
void PostDelayedTask(int delayMs, std::function<void()> task);

// Queues a key press and release; it goes to whatever has the focus when it is
// delivered. Keys are virtual keys (VK_RETURN, VK_DOWN, '0'..'9', 'A'..'Z').
void SimulateKey(UINT virtualKey, bool alt = false);
// The same with Shift and Ctrl held (Shift+Tab comes as Qt's back-tab key).
void SimulateKeyWith(UINT virtualKey, bool shift, bool control);
// Queues the key presses that type the text (UTF-8) into the focused control.
void SimulateTyping(const char* text);
// Queues Ctrl+V: the focused edit pastes the clipboard's text.
void SimulatePaste();
// Queues a mouse message (WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN,
// WM_RBUTTONUP, WM_MOUSEMOVE) for a window, at a point of its client area.
void SimulateMouse(CWnd* window, UINT message, CPoint point);
// Queues a left press and release in the middle of a window.
void SimulateClick(CWnd* window);
// Queues a click that opens a combo box's drop-down list and then a click on
// the item with the index there.
void SimulateListPick(CWnd* combo, int index);
// Queues turns of the mouse wheel over a window (positive: away from the user).
void SimulateWheel(CWnd* window, int steps);
// Whether the dialog is the active window (the one that gets the keys), and
// its activation as a window manager makes it on a click on the caption.
bool IsActiveWindow(CWnd* dialog);
void ActivateWindow(CWnd* dialog);
// No window of the program is the active one any more, as when the window
// system keeps its input focus elsewhere.
void DeactivateWindows();
// Whether a drop-down list (a popup window) is open.
bool PopupOpen();
// Queues a left press and release just outside the open drop-down list, which
// closes it; does nothing when none is open.
void SimulateClickOutsidePopup();
// Queues a close request, as from the caption's close button.
void SimulateCloseRequest(CWnd* dialog);
// Runs the task just before every paint handler from now on (none: stop).
void SetBeforePaint(std::function<void()> task);
// Whether the dialog's paint handler is running (in an animation's wait, say).
bool PaintInProgress(CWnd* dialog);
// Dispatches what is queued without waiting (for use outside a modal run).
void ProcessPendingMessages();

// The available area of the screen the dialogs are placed on.
CRect ScreenWorkArea();
// Writes what a dialog's client area shows, its controls included, to a PNG
// file, in the screen's device pixels.
bool SaveWindowImage(CWnd* dialog, const char* path);

// Device pixels: a picture held at a device pixel ratio, read pixel by pixel.
struct DevicePicture {
    int width = 0;
    int height = 0;
    double ratio = 0;  // device pixels per logical pixel; 0: no picture
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
// What a context draws into: the bitmap selected into a memory context, or
// the surface of a window context's dialog.
DevicePicture PictureOf(CDC* dc);
// What a dialog's client area shows, its controls included.
DevicePicture WindowPicture(CWnd* dialog);
// Memory contexts made from now on for no context in particular (and their
// bitmaps) take this device pixel ratio instead of the screen's; 0 restores
// the screen's.
void SetMemoryContextRatio(double ratio);

// Multiplies the period of every window timer set from now on (0 < scale <= 1),
// so that animations play faster under test; 1 restores the real periods.
void SetTimerScale(double scale);

// The drawing contexts and the pens, brushes, fonts, bitmaps and regions that
// exist now, in the program and the layer together.
struct LiveDrawingObjects {
    int contexts = 0;
    int bitmaps = 0;
    int fonts = 0;
    int pens = 0;
    int brushes = 0;
    int regions = 0;
    bool operator==(const LiveDrawingObjects&) const = default;
};
LiveDrawingObjects CountLiveDrawingObjects();

int BeepCount();
void SetClipboardHeldElsewhere(bool held);
CString ClipboardText();

// Width of a text in a face of a cell height, with the desktop's hinting
// instead of the pinned one: shows whether a desktop setting is in force.
int MeasureWithDesktopHinting(const char* face, int cellHeight, const char* text);
