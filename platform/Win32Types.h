/*
 * Supplies a Windows-style vocabulary of integer types, opaque handles, plain structures and
 * numeric constants, so that dialog code can be written against the layer in platform/Wnd.h. It
 * holds no state, and its functions are constexpr helpers that pack and unpack colours and words.
 * The constants come in two sorts that must not be mixed up: bit flags, which are combined with |
 * and tested with &, and plain numbers such as messages, keys and show commands, which are
 * compared whole. Several style groups hold both sorts in one DWORD, with a mask to cut out the
 * number.
 */
#pragma once
// Basic types, handles and constants of the window layer: the names the dialog
// code uses for colours, messages, styles, keys and window commands.
#include <cstddef>
#include <cstdint>

using BOOL = int;
using BYTE = unsigned char;
using WORD = unsigned short;
using DWORD = unsigned int;
using UINT = unsigned int;
using UINT_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = DWORD;  // 0x00BBGGRR
using LPCTSTR = const char*;
using LPCSTR = const char*;

// BOOL is an int, so any nonzero value counts as true. Test results against zero, because a
// comparison with TRUE would miss a value such as 2.
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

// Opaque handles. A handle stays unique for the whole run, so a stale one never
// names a newer object.
struct HWND__;
// Each tag is a separate incomplete type, so the compiler rejects an HDC where an HICON is wanted.
// HCURSOR is the same type as HICON, and HANDLE accepts any of them.
struct HICON__;
struct HDC__;
struct HGDIOBJ__;
struct HGLOBAL__;
using HWND = HWND__*;
using HICON = HICON__*;
using HCURSOR = HICON;
using HDC = HDC__*;
using HGDIOBJ = HGDIOBJ__*;
using HGLOBAL = HGLOBAL__*;
using HANDLE = void*;

// Red sits in the lowest byte, so RGB(255, 128, 0) is 0x000080FF. The masks stop a component from
// spilling into its neighbour, but they wrap instead of clamping: 256 becomes 0.
constexpr COLORREF RGB(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
// The three getters undo RGB: 0x000080FF gives 255, 128 and 0. The top byte is ignored.
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

// The result is unsigned, so a packed -1 comes back as 65535 and needs a cast to a signed 16-bit
// type to be negative again.
constexpr WORD LOWORD(std::uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
// Bits above the low 32 are dropped. For 0x00030064 this gives 3, and LOWORD gives 100.
constexpr WORD HIWORD(std::uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }

struct POINT {
    int x;
    int y;
};
struct SIZE {
    int cx;
    int cy;
};
// Right and bottom lie just outside the area, so the width is right - left with no 1 added.
struct RECT {
    int left;
    int top;
    int right;
    int bottom;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;
using LPPOINT = POINT*;

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
};

// Window messages
inline constexpr UINT WM_MOVE = 0x0003;
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_KEYUP = 0x0101;
inline constexpr UINT WM_SYSKEYDOWN = 0x0104;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_TIMER = 0x0113;
inline constexpr UINT WM_DPICHANGED = 0x02E0;
inline constexpr UINT WM_VSCROLL = 0x0115;
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;
inline constexpr UINT WM_RBUTTONUP = 0x0205;

// Mouse key flags
inline constexpr UINT MK_LBUTTON = 0x0001;
inline constexpr UINT MK_RBUTTON = 0x0002;
inline constexpr UINT MK_SHIFT = 0x0004;
inline constexpr UINT MK_CONTROL = 0x0008;

// Virtual keys
inline constexpr UINT VK_BACK = 0x08;
inline constexpr UINT VK_TAB = 0x09;
inline constexpr UINT VK_RETURN = 0x0D;
inline constexpr UINT VK_ESCAPE = 0x1B;
inline constexpr UINT VK_SHIFT = 0x10;
inline constexpr UINT VK_CONTROL = 0x11;
inline constexpr UINT VK_SPACE = 0x20;
inline constexpr UINT VK_END = 0x23;
inline constexpr UINT VK_HOME = 0x24;
inline constexpr UINT VK_LEFT = 0x25;
inline constexpr UINT VK_UP = 0x26;
inline constexpr UINT VK_RIGHT = 0x27;
inline constexpr UINT VK_DOWN = 0x28;
inline constexpr UINT VK_DELETE = 0x2E;
inline constexpr UINT VK_F4 = 0x73;

// Dialog results and command identifiers
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// Control notifications
inline constexpr UINT BN_CLICKED = 0;
inline constexpr UINT EN_SETFOCUS = 0x0100;
inline constexpr UINT EN_CHANGE = 0x0300;
inline constexpr UINT CBN_CLOSEUP = 8;

// Scroll codes carried by a vertical-scroll notification
inline constexpr UINT SB_THUMBPOSITION = 4;
inline constexpr UINT SB_ENDSCROLL = 8;

// Window styles
inline constexpr DWORD WS_POPUP = 0x80000000u;
inline constexpr DWORD WS_CHILD = 0x40000000u;
inline constexpr DWORD WS_VISIBLE = 0x10000000u;
inline constexpr DWORD WS_DISABLED = 0x08000000u;
// Two bits, one of which is WS_BORDER. A test for a caption must compare both bits, and a test for
// WS_BORDER also succeeds on a window that has a caption.
inline constexpr DWORD WS_CAPTION = 0x00C00000u;
inline constexpr DWORD WS_BORDER = 0x00800000u;
inline constexpr DWORD WS_SYSMENU = 0x00080000u;
// The same bit as WS_MINIMIZEBOX, so its meaning depends on whether the style belongs to a control
// or to a top-level window.
inline constexpr DWORD WS_GROUP = 0x00020000u;
inline constexpr DWORD WS_TABSTOP = 0x00010000u;
inline constexpr DWORD WS_MINIMIZEBOX = 0x00020000u;  // on top-level windows only
inline constexpr DWORD DS_MODALFRAME = 0x00000080u;
inline constexpr DWORD DS_SETFONT = 0x00000040u;

inline constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001u;
inline constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200u;
inline constexpr DWORD WS_EX_APPWINDOW = 0x00040000u;

// Button styles (the low four bits are the kind)
inline constexpr DWORD BS_PUSHBUTTON = 0x0000u;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x0003u;
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x0009u;
// The kinds are numbers, not flags: BS_AUTORADIOBUTTON & BS_AUTOCHECKBOX is 1, not 0. Mask the
// style first and then compare for equality.
inline constexpr DWORD BS_TYPEMASK = 0x000Fu;
inline constexpr DWORD BS_CENTER = 0x0300u;
inline constexpr DWORD BS_VCENTER = 0x0C00u;
inline constexpr DWORD BS_PUSHLIKE = 0x1000u;
inline constexpr DWORD BS_FLAT = 0x8000u;

// Edit styles
inline constexpr DWORD ES_LEFT = 0x0000u;
inline constexpr DWORD ES_AUTOHSCROLL = 0x0080u;
inline constexpr DWORD ES_READONLY = 0x0800u;

// Static styles (the low five bits are the kind)
inline constexpr DWORD SS_LEFT = 0x0000u;
inline constexpr DWORD SS_GRAYFRAME = 0x0008u;
// As with buttons, mask before comparing. SS_LEFT is zero and can be recognised in no other way.
inline constexpr DWORD SS_TYPEMASK = 0x001Fu;

// Combo box styles
inline constexpr DWORD CBS_DROPDOWNLIST = 0x0003u;
inline constexpr DWORD CBS_SORT = 0x0100u;
// Negative because 0 is a valid item index.
inline constexpr int CB_ERR = -1;

// ShowWindow commands
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_RESTORE = 9;

// SetWindowPos flags
inline constexpr UINT SWP_NOSIZE = 0x0001;
// The SWP_ flags switch parts of the call off, so passing 0 asks for both a move and a resize,
// with a repaint.
inline constexpr UINT SWP_NOMOVE = 0x0002;
inline constexpr UINT SWP_NOZORDER = 0x0004;
inline constexpr UINT SWP_NOREDRAW = 0x0008;
inline constexpr UINT SWP_NOACTIVATE = 0x0010;

// GetWindow commands
inline constexpr UINT GW_HWNDNEXT = 2;
inline constexpr UINT GW_CHILD = 5;

// Menu flags
inline constexpr UINT MF_BYCOMMAND = 0x0000;
// MF_BYCOMMAND is zero and can't be tested for, so the absence of this bit is what means "by
// command".
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_SEPARATOR = 0x0800;

// System menu commands
inline constexpr UINT SC_SIZE = 0xF000;
inline constexpr UINT SC_MOVE = 0xF010;
inline constexpr UINT SC_MINIMIZE = 0xF020;
inline constexpr UINT SC_MAXIMIZE = 0xF030;
inline constexpr UINT SC_CLOSE = 0xF060;
inline constexpr UINT SC_RESTORE = 0xF120;

// Drawing
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;
inline constexpr int MM_TEXT = 1;
inline constexpr DWORD SRCCOPY = 0x00CC0020u;
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_NULL = 5;
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;
inline constexpr int COMPLEXREGION = 3;
// Zero, unlike the three region kinds, so a region result can be tested for success as a truth
// value.
inline constexpr int RGN_ERROR = 0;
// The top byte is set, which RGB never does, so no colour built by RGB can equal this value.
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFFu;

// Fonts
inline constexpr int FW_DONTCARE = 0;
inline constexpr int FW_THIN = 100;
inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;
inline constexpr BYTE ANSI_CHARSET = 0;
inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr BYTE OUT_DEFAULT_PRECIS = 0;
inline constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
inline constexpr BYTE DEFAULT_QUALITY = 0;
inline constexpr BYTE DEFAULT_PITCH = 0;
inline constexpr BYTE FF_DONTCARE = 0x00;
inline constexpr BYTE FF_ROMAN = 0x10;
inline constexpr BYTE FF_SWISS = 0x20;
inline constexpr BYTE FF_MODERN = 0x30;

// Stock objects
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int SYSTEM_FONT = 13;

// Clipboard and global memory
inline constexpr UINT CF_TEXT = 1;
inline constexpr UINT GMEM_MOVEABLE = 0x0002;
inline constexpr UINT GMEM_DDESHARE = 0x2000;

// Message beep
inline constexpr UINT MB_OK = 0x0000;

// Button check states
inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;
