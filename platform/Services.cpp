#include "platform/Services.h"

#include <cstring>
#include <map>
#include <vector>

#include <QApplication>
#include <QClipboard>

#include "platform/TestSupport.h"
#include "platform/Wnd.h"
#include "platform/impl/Utf8.h"

namespace {
int g_beeps = 0;
bool g_clipboardOpen = false;
bool g_heldElsewhere = false;

std::map<std::uintptr_t, std::vector<char>>& Blocks()
{
    static std::map<std::uintptr_t, std::vector<char>> blocks;
    return blocks;
}

std::vector<char>* BlockOf(const void* handle)
{
    auto it = Blocks().find(reinterpret_cast<std::uintptr_t>(handle));
    return it == Blocks().end() ? nullptr : &it->second;
}
}  // namespace

BOOL MessageBeep(UINT)
{
    ++g_beeps;
    QApplication::beep();
    return TRUE;
}

BOOL OpenClipboard(HWND owner)
{
    if (!IsWindow(owner) || g_clipboardOpen || g_heldElsewhere)
        return FALSE;
    g_clipboardOpen = true;
    return TRUE;
}

BOOL EmptyClipboard()
{
    if (!g_clipboardOpen)
        return FALSE;
    QGuiApplication::clipboard()->clear();
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data)
{
    std::vector<char>* block = BlockOf(data);
    if (!g_clipboardOpen || format != CF_TEXT || !block)
        return nullptr;
    size_t length = strnlen(block->data(), block->size());
    QGuiApplication::clipboard()->setText(DecodeText(block->data(), static_cast<qsizetype>(length)));
    GlobalFree(static_cast<HGLOBAL>(data));
    return data;
}

BOOL CloseClipboard()
{
    if (!g_clipboardOpen)
        return FALSE;
    g_clipboardOpen = false;
    return TRUE;
}

HGLOBAL GlobalAlloc(UINT, std::size_t bytes)
{
    static std::uintptr_t next = 0x40000;
    next += 4;
    Blocks()[next] = std::vector<char>(bytes, '\0');
    return reinterpret_cast<HGLOBAL>(next);
}

void* GlobalLock(HGLOBAL block)
{
    std::vector<char>* b = BlockOf(block);
    return b ? b->data() : nullptr;
}

BOOL GlobalUnlock(HGLOBAL block) { return BlockOf(block) ? TRUE : FALSE; }

HGLOBAL GlobalFree(HGLOBAL block)
{
    if (!Blocks().erase(reinterpret_cast<std::uintptr_t>(block)))
        return block;
    return nullptr;
}

int BeepCount() { return g_beeps; }

void SetClipboardHeldElsewhere(bool held) { g_heldElsewhere = held; }

CString ClipboardText() { return CString(QGuiApplication::clipboard()->text().toUtf8().toStdString()); }
