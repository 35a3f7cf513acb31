/*
 * Implements the window calls on top of Qt widgets. A CWnd holds only a handle; nearly every
 * method looks up the handle's record afresh, gives a neutral result if there is none, and then
 * branches between a dialog, which is passed on to its DialogWindow, and a control, whose widget
 * is used directly. The record also names the CWnd that speaks for the window, and FromHandle
 * makes one for a control that has none. Control positions are relative to the dialog's client
 * area, so screen positions are found by adding the dialog's client origin.
 */
#include "platform/Wnd.h"

#include <cstring>

#include <QApplication>
#include <QComboBox>
#include <QWidget>

#include "platform/Controls.h"
#include "platform/Dc.h"
#include "platform/Services.h"
#include "platform/impl/ControlText.h"
#include "platform/impl/DialogWindow.h"
#include "platform/impl/Utf8.h"

namespace {

// Null once the window is gone. Look the record up again after any call that may destroy the
// window instead of keeping the pointer.
WindowHandle* H(const CWnd* w) { return LookupWindow(w->m_hWnd); }

// Null for controls too, which is what limits timers, posted messages, icons and the system menu
// to dialogs.
DialogWindow* DialogOf(const CWnd* w)
{
    WindowHandle* h = H(w);
    return h && h->kind == WindowKind::Dialog ? h->dialog : nullptr;
}

// Border width of a control inside its window rectangle.
int BorderOf(const WindowHandle* h)
{
    int b = 0;
    // The widths add up: a control with WS_EX_CLIENTEDGE and WS_BORDER has a border of 2 + 1 = 3
    // on each side.
    if (h->exStyle & WS_EX_DLGMODALFRAME)
        b += 3;
    if (h->exStyle & WS_EX_CLIENTEDGE)
        b += 2;
    if (h->style & WS_BORDER)
        b += 1;
    return b;
}

// Passes a width and height because QRect's two-corner constructor counts the bottom right corner
// as inside. {10, 10, 30, 20} becomes 20 by 10.
QRect ToQRect(const RECT& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// Screen position of a control's window rectangle.
QPoint ControlOrigin(const WindowHandle* h) { return h->dialog->ClientOrigin() + h->widget->geometry().topLeft(); }

void SetControlGeometry(WindowHandle* h, QRect target, bool repaint)
{
    QWidget* w = h->widget;
    if (h->kind == WindowKind::ComboBox)
        target.setHeight(w->height());  // the closed field keeps its height
    // Must be read before setGeometry, which overwrites it.
    QRect old = w->geometry();
    // Only the part of the dialog that the control uncovers needs painting. A control moved from x
    // 0..50 to x 20..70 leaves the strip 0..20 to redraw.
    if (repaint && w->isVisible())
        h->dialog->Invalidate(QRegion(old) - QRegion(target), true);
    w->setGeometry(target);
}

}  // namespace

BOOL CMenu::DeleteMenu(UINT position, UINT flags)
{
    int index = -1;
    if (flags & MF_BYPOSITION) {
        index = static_cast<int>(position);
    } else {
        for (int i = 0; i < m_count; ++i) {
            if (m_items[i] == position)
                index = i;
        }
    }
    // Catches both an identifier that was not found and a position out of range, including one so
    // large that the cast made it negative.
    if (index < 0 || index >= m_count)
        return FALSE;
    // Closes the gap and keeps the order, so every later position drops by one. In the initial
    // menu, deleting position 2 (SC_SIZE) moves SC_MINIMIZE from 3 to 2; code that deletes several
    // entries by position should go from the end.
    for (int i = index; i + 1 < m_count; ++i)
        m_items[i] = m_items[i + 1];
    --m_count;
    return TRUE;
}

int CMenu::GetMenuItemCount() const { return m_count; }

UINT CMenu::GetMenuItemID(int position) const
{
    if (position < 0 || position >= m_count)
        return static_cast<UINT>(-1);
    return m_items[position];
}

// Destroying the object does not destroy the window. If the object spoke for the window, that role
// goes back to the record's own wrapper, or to none, so that FromHandle never returns a dangling
// pointer.
CWnd::~CWnd()
{
    if (WindowHandle* h = H(this)) {
        if (h->primary == this)
            h->primary = h->ownWrapper.get();
    }
}

// Returns the object that already speaks for the window, or makes a wrapper on first use. The
// wrapper has the class that matches the control's kind, so callers can cast it down. The record
// owns it: callers must not delete it or keep it beyond the window's life. A dialog gets no
// wrapper, so one without an object gives null.
CWnd* CWnd::FromHandle(HWND hwnd)
{
    WindowHandle* h = LookupWindow(hwnd);
    if (!h)
        return nullptr;
    if (h->primary)
        return h->primary;
    std::unique_ptr<CWnd> wrapper;
    switch (h->kind) {
    case WindowKind::Button: wrapper = std::make_unique<CButton>(); break;
    case WindowKind::Edit: wrapper = std::make_unique<CEdit>(); break;
    case WindowKind::ComboBox: wrapper = std::make_unique<CComboBox>(); break;
    case WindowKind::UpDown: wrapper = std::make_unique<CSpinButtonCtrl>(); break;
    case WindowKind::Static: wrapper = std::make_unique<CStatic>(); break;
    case WindowKind::Dialog: return nullptr;
    }
    wrapper->m_hWnd = hwnd;
    h->ownWrapper = std::move(wrapper);
    h->primary = h->ownWrapper.get();
    return h->primary;
}

int CWnd::GetDlgCtrlID() const
{
    WindowHandle* h = H(this);
    return h ? h->id : 0;
}

CWnd* CWnd::GetDlgItem(int id) const
{
    DialogWindow* d = DialogOf(this);
    if (!d)
        return nullptr;
    // Goes in creation order, so the first of several controls with the same identifier wins. The
    // list must hold only live handles, as each lookup is used directly.
    for (HWND child : d->Children()) {
        if (LookupWindow(child)->id == id)
            return FromHandle(child);
    }
    return nullptr;
}

CWnd* CWnd::GetParent() const
{
    WindowHandle* h = H(this);
    if (!h || h->kind == WindowKind::Dialog)
        return nullptr;
    return FromHandle(h->dialog->Hwnd());
}

// To visit all controls, call this with GW_CHILD on the dialog and then with GW_HWNDNEXT on each
// result until it is null.
CWnd* CWnd::GetWindow(UINT command) const
{
    WindowHandle* h = H(this);
    if (!h)
        return nullptr;
    const std::vector<HWND>& children = h->dialog->Children();
    if (command == GW_CHILD) {
        if (h->kind != WindowKind::Dialog || children.empty())
            return nullptr;
        return FromHandle(children.front());
    }
    if (command == GW_HWNDNEXT && h->kind != WindowKind::Dialog) {
        // Written as i + 1 < size because size - 1 would wrap round for an empty list. The last
        // child has no successor and falls through to null.
        for (size_t i = 0; i + 1 < children.size(); ++i) {
            if (children[i] == m_hWnd)
                return FromHandle(children[i + 1]);
        }
    }
    return nullptr;
}

DWORD CWnd::GetStyle() const
{
    WindowHandle* h = H(this);
    if (!h || !h->widget)
        return 0;
    // The stored bits for these two states may be out of date, so they are cleared and worked out
    // from the widget.
    DWORD style = h->style & ~(WS_VISIBLE | WS_DISABLED);
    // isHidden tells the widget's own state, so a control keeps WS_VISIBLE while its dialog is
    // hidden.
    if (!h->widget->isHidden())
        style |= WS_VISIBLE;
    // This attribute is set when the widget itself was disabled, not when it is disabled only
    // through its parent.
    if (h->widget->testAttribute(Qt::WA_ForceDisabled))
        style |= WS_DISABLED;
    return style;
}

DWORD CWnd::GetExStyle() const
{
    WindowHandle* h = H(this);
    return h ? h->exStyle : 0;
}

// Returns whether the window was shown before the call, not whether the call succeeded.
BOOL CWnd::ShowWindow(int command)
{
    WindowHandle* h = H(this);
    if (!h || !h->widget)
        return FALSE;
    BOOL wasVisible = h->widget->isHidden() ? FALSE : TRUE;
    if (h->kind == WindowKind::Dialog) {
        DialogWindow* d = h->dialog;
        switch (command) {
        case SW_HIDE: d->HideDialog(); break;
        case SW_MINIMIZE: d->Minimize(); break;
        case SW_RESTORE:
        case SW_SHOWNORMAL: d->Restore(); break;
        default: d->ShowDialog(); break;
        }
        return wasVisible;
    }
    if (command == SW_HIDE) {
        // The dialog area under a control that disappears is repainted.
        if (h->widget->isVisible())
            h->dialog->Invalidate(QRegion(h->widget->geometry()), true);
        // Hidden only after the invalidation, since isVisible would be false by then and the area
        // would not be repainted.
        h->widget->hide();
    } else {
        h->widget->show();
    }
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    WindowHandle* h = H(this);
    // Unlike WS_VISIBLE from GetStyle, this is false for a control whose dialog is hidden.
    return h && h->widget && h->widget->isVisible();
}

// Returns TRUE if the window was disabled before, so a caller can restore the earlier state.
BOOL CWnd::EnableWindow(BOOL enable)
{
    WindowHandle* h = H(this);
    if (!h || !h->widget)
        return FALSE;
    BOOL wasDisabled = h->widget->testAttribute(Qt::WA_ForceDisabled) ? TRUE : FALSE;
    h->widget->setEnabled(enable);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    WindowHandle* h = H(this);
    // Also false when the control is disabled only through its parent, a case in which GetStyle
    // does not report WS_DISABLED.
    return h && h->widget && h->widget->isEnabled();
}

BOOL CWnd::IsIconic() const
{
    DialogWindow* d = DialogOf(this);
    return d && d->isMinimized();
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    WindowHandle* h = H(this);
    if (!h || !h->widget)
        return;
    if (h->kind == WindowKind::Dialog)
        h->dialog->SetWindowRect(CRect(x, y, x + width, y + height), repaint);
    else
        SetControlGeometry(h, QRect(x, y, width, height), repaint);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

// The window to insert after is ignored, so the stacking order stays as it is. The call starts
// from the current rectangle, replaces the parts that the flags don't exclude, and leaves the work
// to MoveWindow.
BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT flags)
{
    WindowHandle* h = H(this);
    if (!h || !h->widget)
        return FALSE;
    CRect r;
    if (h->kind == WindowKind::Dialog) {
        r = h->dialog->WindowRect();
    } else {
        QRect g = h->widget->geometry();
        r = CRect(g.x(), g.y(), g.x() + g.width(), g.y() + g.height());
    }
    // Keeps the size. A 50 by 20 control moved to (30, 40) with SWP_NOSIZE ends as {30, 40, 80,
    // 60}.
    if (!(flags & SWP_NOMOVE))
        r = CRect(x, y, x + r.Width(), y + r.Height());
    if (!(flags & SWP_NOSIZE))
        r = CRect(r.left, r.top, r.left + cx, r.top + cy);
    MoveWindow(&r, (flags & SWP_NOREDRAW) ? FALSE : TRUE);
    return TRUE;
}

void CWnd::GetWindowRect(LPRECT rect) const
{
    WindowHandle* h = H(this);
    if (!h || !h->widget) {
        *rect = RECT{0, 0, 0, 0};
        return;
    }
    if (h->kind == WindowKind::Dialog) {
        *rect = h->dialog->WindowRect();
        return;
    }
    QPoint o = ControlOrigin(h);
    QSize s = h->widget->size();
    *rect = RECT{o.x(), o.y(), o.x() + s.width(), o.y() + s.height()};
}

void CWnd::GetClientRect(LPRECT rect) const
{
    WindowHandle* h = H(this);
    *rect = RECT{0, 0, 0, 0};
    if (!h || !h->widget)
        return;
    if (h->kind == WindowKind::Dialog) {
        QSize s = h->dialog->ClientSize();
        *rect = RECT{0, 0, s.width(), s.height()};
        return;
    }
    // The border is taken off both sides: a 100 by 20 control with a client edge has a client area
    // of 96 by 16. The limit of 0 keeps a control smaller than its border from getting a negative
    // size.
    int b = BorderOf(h);
    *rect = RECT{0, 0, std::max(0, h->widget->width() - 2 * b), std::max(0, h->widget->height() - 2 * b)};
}

void CWnd::ClientToScreen(LPPOINT point) const
{
    WindowHandle* h = H(this);
    if (!h || !h->widget)
        return;
    // A control's client area starts inside its border, so the border width is added to its
    // corner. A dialog's client origin already lies inside the frame.
    QPoint o = h->kind == WindowKind::Dialog ? h->dialog->ClientOrigin()
                                             : ControlOrigin(h) + QPoint(BorderOf(h), BorderOf(h));
    point->x += o.x();
    point->y += o.y();
}

void CWnd::ClientToScreen(LPRECT rect) const
{
    POINT tl{rect->left, rect->top};
    POINT br{rect->right, rect->bottom};
    ClientToScreen(&tl);
    ClientToScreen(&br);
    *rect = RECT{tl.x, tl.y, br.x, br.y};
}

// Maps the client origin to the screen and subtracts it, so it stays the exact inverse of
// ClientToScreen. If the window is gone, the origin stays (0, 0) and the point is unchanged.
void CWnd::ScreenToClient(LPPOINT point) const
{
    POINT o{0, 0};
    ClientToScreen(&o);
    point->x -= o.x;
    point->y -= o.y;
}

void CWnd::ScreenToClient(LPRECT rect) const
{
    POINT o{0, 0};
    ClientToScreen(&o);
    *rect = RECT{rect->left - o.x, rect->top - o.y, rect->right - o.x, rect->bottom - o.y};
}

void CWnd::CalcWindowRect(LPRECT clientRect, UINT)
{
    WindowHandle* h = H(this);
    if (!h)
        return;
    // The frame has the same width at the sides and the bottom; only the top has a value of its
    // own.
    if (h->kind == WindowKind::Dialog) {
        clientRect->left -= kFrameSide;
        clientRect->top -= kFrameTop;
        clientRect->right += kFrameSide;
        clientRect->bottom += kFrameSide;
        return;
    }
    // The reverse of GetClientRect: with a client edge, {0, 0, 100, 20} grows to {-2, -2, 102,
    // 22}.
    int b = BorderOf(h);
    *clientRect = RECT{clientRect->left - b, clientRect->top - b, clientRect->right + b, clientRect->bottom + b};
}

void CWnd::SetWindowText(const char* text)
{
    if (WindowHandle* h = H(this))
        SetControlText(h, DecodeText(text));
}

void CWnd::GetWindowText(CString& text) const
{
    WindowHandle* h = H(this);
    text = h ? CString(ControlText(h).toUtf8().toStdString()) : CString();
}

// Measures the text that GetWindowText returns, so both count in the same units.
int CWnd::GetWindowTextLength() const
{
    CString text;
    GetWindowText(text);
    return text.GetLength();
}

void CWnd::SetDlgItemText(int id, const char* text)
{
    if (CWnd* item = GetDlgItem(id))
        item->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, CString& text) const
{
    // Emptied first, so that a missing control gives an empty text and 0 instead of the caller's
    // old contents.
    text.Empty();
    if (CWnd* item = GetDlgItem(id))
        item->GetWindowText(text);
    return text.GetLength();
}

CWnd* CWnd::SetFocus()
{
    // Read before the focus moves. It is null when no window of the layer has the focus.
    CWnd* previous = GetFocus();
    if (WindowHandle* h = H(this); h && h->widget)
        h->widget->setFocus(Qt::OtherFocusReason);
    return previous;
}

CWnd* CWnd::GetFocus()
{
    // The focus may be on a widget inside a control, which has no handle of its own, so the search
    // climbs until it meets a widget that has one.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (WindowHandle* h = HandleOfWidget(w))
            return FromHandle(h->hwnd);
    }
    return nullptr;
}

void CWnd::Invalidate(BOOL erase)
{
    WindowHandle* h = H(this);
    if (!h || !h->widget)
        return;
    if (h->kind == WindowKind::Dialog)
        h->dialog->Invalidate(QRegion(QRect(QPoint(0, 0), h->dialog->ClientSize())), erase);
    else
        h->widget->update();
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL erase)
{
    WindowHandle* h = H(this);
    if (!h || !h->widget)
        return;
    if (!rect) {
        Invalidate(erase);
        return;
    }
    if (h->kind == WindowKind::Dialog)
        h->dialog->Invalidate(QRegion(ToQRect(*rect)), erase);
    else
        h->widget->update(ToQRect(*rect));
}

// Paints at once, whereas Invalidate on a control only schedules a repaint. Paint code can
// therefore run before this call returns.
void CWnd::UpdateWindow()
{
    WindowHandle* h = H(this);
    if (!h || !h->widget)
        return;
    if (h->kind == WindowKind::Dialog)
        h->dialog->UpdateNow();
    else if (h->widget->isVisible())
        h->widget->repaint();
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs, void*)
{
    DialogWindow* d = DialogOf(this);
    if (!d)
        return 0;
    d->SetTimer(id, elapseMs);
    // The identifier doubles as the success value, so a timer with identifier 0 can't be told
    // apart from a failure.
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    DialogWindow* d = DialogOf(this);
    return d && d->KillTimer(id);
}

// Returns before the message is handled. Other messages, and any message for a control, are
// refused with FALSE instead of being queued. The time and point of the queued message stay zero.
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    DialogWindow* d = DialogOf(this);
    if (!d || (message != WM_KEYDOWN && message != WM_CLOSE && message != WM_COMMAND))
        return FALSE;
    MSG msg{};
    msg.hwnd = m_hWnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    d->Post(msg);
    return TRUE;
}

HICON CWnd::SetIcon(HICON icon, BOOL big)
{
    DialogWindow* d = DialogOf(this);
    if (!d)
        return nullptr;
    HICON previous = d->Icon(big);
    d->SetIcon(icon, big);
    return previous;
}

HICON CWnd::GetIcon(BOOL big) const
{
    DialogWindow* d = DialogOf(this);
    return d ? d->Icon(big) : nullptr;
}

CMenu* CWnd::GetSystemMenu(BOOL revert)
{
    DialogWindow* d = DialogOf(this);
    if (!d)
        return nullptr;
    // Restores the initial entries in place, so a menu pointer obtained earlier stays valid and
    // shows them. Null is returned on this path even though it succeeds.
    if (revert) {
        *d->SystemMenu() = CMenu();
        return nullptr;
    }
    return d->SystemMenu();
}

// The :: is needed, because the plain name would find this member, which takes no argument.
BOOL CWnd::OpenClipboard() { return ::OpenClipboard(m_hWnd); }

BOOL CWnd::DestroyWindow()
{
    WindowHandle* h = H(this);
    if (!h)
        return FALSE;
    if (h->kind == WindowKind::Dialog) {
        h->dialog->Destroy();
        return TRUE;
    }
    // Copied out because the record must not be used after UnregisterWindow. QPointer turns null
    // if the widget is deleted in the meantime.
    QPointer<QWidget> widget = h->widget;
    // Done before hiding, so that anything the hide sets off finds no window under this handle.
    // Nothing after this line touches the CWnd object, which may be a wrapper owned by the record.
    UnregisterWindow(m_hWnd);
    if (widget) {
        widget->hide();
        // Deferred to the event loop, since the call may come from one of the widget's own event
        // handlers.
        widget->deleteLater();
    }
    return TRUE;
}

// FALSE means that the message was not consumed and goes on to its normal handling.
BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

void CWnd::OnPaint() { CPaintDC dc(this); }
void CWnd::OnTimer(UINT_PTR) {}
void CWnd::OnLButtonDown(UINT, CPoint) {}
void CWnd::OnLButtonUp(UINT, CPoint) {}
void CWnd::OnRButtonDown(UINT, CPoint) {}
void CWnd::OnRButtonUp(UINT, CPoint) {}
void CWnd::OnMouseMove(UINT, CPoint) {}
void CWnd::OnKeyDown(UINT, UINT, UINT) {}
void CWnd::OnMove(int, int) {}
void CWnd::OnDpiChanged(UINT) {}
void CWnd::OnClose() {}
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) {}
void CWnd::PostNcDestroy() {}

BOOL CWnd::DispatchNotify(int id, UINT code)
{
    const NotifyMapEntry* entry = GetNotifyMap();
    // The map ends at an entry with a null handler, and a dialog without a map has a null pointer;
    // both end the loop. The first entry that matches code and identifier is the only one run.
    for (; entry && entry->handler; ++entry) {
        if (entry->code == code && entry->id == id) {
            (this->*(entry->handler))();
            return TRUE;
        }
    }
    return FALSE;
}

// Returns the number of characters written without the terminator. With a size of 5, "ComboBox" is
// cut to "Comb" and the result is 4. A stale handle or a size of 0 or less leaves the buffer
// untouched.
int GetClassName(HWND hwnd, char* buffer, int size)
{
    WindowHandle* h = LookupWindow(hwnd);
    if (!h || size <= 0)
        return 0;
    const char* name = "";
    switch (h->kind) {
    case WindowKind::Dialog: name = "#32770"; break;
    case WindowKind::Button: name = "Button"; break;
    case WindowKind::Edit: name = "Edit"; break;
    case WindowKind::Static: name = "Static"; break;
    case WindowKind::ComboBox: name = "ComboBox"; break;
    case WindowKind::UpDown: name = "msctls_updown32"; break;
    }
    std::strncpy(buffer, name, static_cast<size_t>(size) - 1);
    // strncpy writes no terminator when the name is cut, and strlen below needs one.
    buffer[size - 1] = '\0';
    return static_cast<int>(std::strlen(buffer));
}

// Handles are not reused, so a handle kept after its window was destroyed gives FALSE and never
// matches a newer window.
BOOL IsWindow(HWND hwnd) { return LookupWindow(hwnd) != nullptr; }
