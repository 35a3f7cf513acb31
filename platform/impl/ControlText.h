#pragma once
// Texts and values of controls, reached through their handle records.
#include <QString>

#include "platform/impl/WindowHandle.h"

QString ControlText(const WindowHandle* h);
void SetControlText(WindowHandle* h, const QString& text);
int ButtonGetCheck(const WindowHandle* h);
void ButtonSetCheck(WindowHandle* h, int check);
int ComboGetCurSel(const WindowHandle* h);
int ComboSetCurSel(WindowHandle* h, int index);
