// The clipboard export: one value as plain text, handed to other programs.
#include <cstring>

#include "app/PropertiesDlg.h"

bool CPropertiesDlg::CopyToClipboard(CString text)
{
    if (!g_hMainWnd || !::OpenClipboard(g_hMainWnd))
        return false;
    EmptyClipboard();
    const std::size_t bytes = static_cast<std::size_t>(text.GetLength()) + 1;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, bytes);
    if (!block) {
        CloseClipboard();
        return false;
    }
    std::memcpy(GlobalLock(block), text.c_str(), bytes);
    GlobalUnlock(block);
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
    return true;
}
