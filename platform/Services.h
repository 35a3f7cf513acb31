#pragma once
// System services: the message beep, the clipboard in the plain-text format
// (text in the system code page, UTF-8 here) and the global memory blocks that
// carry clipboard data.
#include <cstddef>

#include "platform/Win32Types.h"

BOOL MessageBeep(UINT type);

// Negative while the key (VK_SHIFT, VK_CONTROL) is held down, as it was when
// the key message being handled was made.
short GetKeyState(int virtualKey);

// Fails when the owner is not a window, when the clipboard is already open, or
// while another program holds it.
BOOL OpenClipboard(HWND owner);
BOOL EmptyClipboard();
// Takes the block: the clipboard frees it. Only CF_TEXT is known.
HANDLE SetClipboardData(UINT format, HANDLE data);
BOOL CloseClipboard();

HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);
void* GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
HGLOBAL GlobalFree(HGLOBAL block);  // nullptr on success
