#pragma once
// Every window of the layer (the dialog and each control) has a handle record:
// its Qt widget, identifier, styles and the CWnd object that speaks for it.
#include <memory>

#include <QPointer>
#include <QWidget>

#include "platform/Win32Types.h"

class CWnd;
class DialogWindow;

enum class WindowKind { Dialog, Button, Edit, Static, ComboBox, UpDown };

struct WindowHandle {
    HWND hwnd = nullptr;
    WindowKind kind = WindowKind::Static;
    QPointer<QWidget> widget;
    DialogWindow* dialog = nullptr;  // the dialog the window belongs to (itself for the dialog)
    int id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    CWnd* primary = nullptr;           // what GetDlgItem and FromHandle return
    std::unique_ptr<CWnd> ownWrapper;  // created on demand when no member is bound
};

// Handles are numbers that are never reused during a run.
HWND RegisterWindow(std::unique_ptr<WindowHandle> handle);
void UnregisterWindow(HWND hwnd);
WindowHandle* LookupWindow(HWND hwnd);
WindowHandle* HandleOfWidget(const QWidget* widget);

// Frame of the emulated dialog window: client = window less these margins.
inline constexpr int kFrameSide = 3;
inline constexpr int kFrameTop = 22;  // 3 of frame and a 19-pixel caption
