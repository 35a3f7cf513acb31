#pragma once
// Windows: the base of the dialog and of every control. A CWnd object speaks
// for a window through its handle; an object whose window is gone (or was
// never created) does nothing and returns neutral values.
#include "platform/CString.h"
#include "platform/Geometry.h"

class CWnd;
class CScrollBar;
class DialogWindow;

// One entry of a dialog's notification map: a notification code of a control
// identifier and the handler that takes it.
struct NotifyMapEntry {
    UINT code;
    int id;
    void (CWnd::*handler)();
};

// The window's system menu, as far as a dialog edits it: its entries can be
// listed and removed. The window offers minimising and closing while their
// entries are there (taken as the window is next shown); it is never resized.
class CMenu {
public:
    BOOL DeleteMenu(UINT position, UINT flags);
    int GetMenuItemCount() const;
    UINT GetMenuItemID(int position) const;  // 0 for a separator, -1 out of range

private:
    friend class DialogWindow;
    UINT m_items[8] = {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, 0, SC_CLOSE, 0};
    int m_count = 7;
};

class CWnd {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd();

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    static CWnd* FromHandle(HWND hwnd);

    int GetDlgCtrlID() const;
    CWnd* GetDlgItem(int id) const;
    CWnd* GetParent() const;
    CWnd* GetWindow(UINT command) const;  // GW_CHILD, GW_HWNDNEXT: children in creation order
    DWORD GetStyle() const;
    DWORD GetExStyle() const;

    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL IsIconic() const;

    // Positions: a control's in its dialog's client coordinates, the dialog's
    // on the screen (its window rectangle, frame and caption included).
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void GetWindowRect(LPRECT rect) const;  // screen coordinates
    void GetClientRect(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    // Grows a client rectangle to the window rectangle that has it.
    virtual void CalcWindowRect(LPRECT clientRect, UINT adjustType = 0);

    void SetWindowText(const char* text);
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int id, const char* text);
    int GetDlgItemText(int id, CString& text) const;

    CWnd* SetFocus();
    static CWnd* GetFocus();

    // Repaint requests. The rectangle is in client coordinates; none means the
    // whole client area. Erasing fills the area with the dialog face colour
    // before the paint handler runs.
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void UpdateWindow();

    UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs, void* unused);
    BOOL KillTimer(UINT_PTR id);
    // Queues a message for this window: WM_KEYDOWN, WM_CLOSE or WM_COMMAND.
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    HICON SetIcon(HICON icon, BOOL big);
    HICON GetIcon(BOOL big) const;
    CMenu* GetSystemMenu(BOOL revert);
    BOOL OpenClipboard();

    virtual BOOL DestroyWindow();
    virtual BOOL PreTranslateMessage(MSG* msg);

protected:
    // Message handlers. The defaults do what an untouched window does.
    virtual void OnPaint();
    virtual void OnTimer(UINT_PTR id);
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnLButtonUp(UINT flags, CPoint point);
    virtual void OnRButtonDown(UINT flags, CPoint point);
    virtual void OnRButtonUp(UINT flags, CPoint point);
    virtual void OnMouseMove(UINT flags, CPoint point);
    virtual void OnKeyDown(UINT key, UINT repeat, UINT flags);
    virtual void OnMove(int x, int y);
    // The window is now on a screen of another device pixel ratio (dpi is 96
    // × the ratio); its surface is already made anew at it and repainted.
    virtual void OnDpiChanged(UINT dpi);
    virtual void OnClose();
    virtual void OnVScroll(UINT code, UINT position, CScrollBar* scrollBar);
    virtual void PostNcDestroy();
    virtual const NotifyMapEntry* GetNotifyMap() const { return nullptr; }

private:
    friend class DialogWindow;
    BOOL DispatchNotify(int id, UINT code);
};

// The sender type of a vertical-scroll notification. The up-down control is
// not a scroll bar, so its notifications carry no sender.
class CScrollBar : public CWnd {};

// The class name of a window: "#32770" for a dialog, "Button", "Edit",
// "Static", "ComboBox" or "msctls_updown32" for a control.
int GetClassName(HWND hwnd, char* buffer, int size);
BOOL IsWindow(HWND hwnd);
