#include "platform/impl/InputMessages.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>

#include "platform/Services.h"
#include "platform/impl/WindowHandle.h"

UINT VirtualKeyOf(const QKeyEvent* e)
{
    int k = e->key();
    bool keypad = e->modifiers() & Qt::KeypadModifier;
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return static_cast<UINT>((keypad ? 0x60 : '0') + (k - Qt::Key_0));
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return static_cast<UINT>('A' + (k - Qt::Key_A));
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return static_cast<UINT>(0x70 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_End: return VK_END;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Shift: return 0x10;
    case Qt::Key_Control: return 0x11;
    case Qt::Key_Alt: return 0x12;
    case Qt::Key_Period: return keypad ? 0x6E : 0xBE;
    case Qt::Key_Comma: return 0xBC;
    case Qt::Key_Plus: return keypad ? 0x6B : 0xBB;
    case Qt::Key_Equal: return 0xBB;
    case Qt::Key_Minus: return keypad ? 0x6D : 0xBD;
    case Qt::Key_Asterisk: return 0x6A;
    case Qt::Key_Slash: return keypad ? 0x6F : 0xBF;
    default: return 0xFF;  // a key without a virtual key of its own here
    }
}

MSG KeyMessage(QWidget* receiver, const QKeyEvent* e)
{
    bool alt = e->modifiers() & Qt::AltModifier;
    MSG msg{};
    WindowHandle* h = nullptr;
    for (QWidget* w = receiver; w && !h; w = w->parentWidget())
        h = HandleOfWidget(w);
    msg.hwnd = h ? h->hwnd : nullptr;
    msg.message = alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
    msg.wParam = VirtualKeyOf(e);
    msg.lParam = 1 | (alt ? (1 << 29) : 0) | (e->isAutoRepeat() ? (1 << 30) : 0);
    QPoint cursor = QCursor::pos();
    msg.pt = {cursor.x(), cursor.y()};
    return msg;
}

Qt::KeyboardModifiers g_keyModifiers;
bool g_keyModifiersSet = false;

short GetKeyState(int virtualKey)
{
    const Qt::KeyboardModifiers held = g_keyModifiersSet ? g_keyModifiers : QGuiApplication::keyboardModifiers();
    Qt::KeyboardModifier wanted = Qt::NoModifier;
    if (virtualKey == static_cast<int>(VK_SHIFT))
        wanted = Qt::ShiftModifier;
    if (virtualKey == static_cast<int>(VK_CONTROL))
        wanted = Qt::ControlModifier;
    return wanted != Qt::NoModifier && (held & wanted) ? static_cast<short>(0x8000) : 0;
}

UINT MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    UINT f = 0;
    if (buttons & Qt::LeftButton)
        f |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        f |= MK_RBUTTON;
    if (modifiers & Qt::ShiftModifier)
        f |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        f |= MK_CONTROL;
    return f;
}
