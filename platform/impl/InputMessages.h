#pragma once
// Qt input in the terms of window messages: virtual keys, key-down messages
// and the key flags of mouse messages.
#include <QWidget>

#include "platform/Win32Types.h"

class QKeyEvent;

UINT VirtualKeyOf(const QKeyEvent* e);
// WM_KEYDOWN, or WM_SYSKEYDOWN with Alt, for the window the receiver belongs to.
MSG KeyMessage(QWidget* receiver, const QKeyEvent* e);
UINT MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
// The modifiers of the key being handled, for GetKeyState (set while the
// dialog's pre-dispatch hook runs).
extern Qt::KeyboardModifiers g_keyModifiers;
extern bool g_keyModifiersSet;
