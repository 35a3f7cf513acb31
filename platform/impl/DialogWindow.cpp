#include "platform/impl/DialogWindow.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include "platform/impl/ControlWidgets.h"
#include "platform/impl/FontMapping.h"
#include "platform/impl/GdiData.h"
#include "platform/impl/InputMessages.h"
#include "platform/impl/WindowHints.h"

QWidget* g_keyReceiver = nullptr;
std::function<void()> g_beforePaint;

namespace {

const QEvent::Type kPaintRequest = static_cast<QEvent::Type>(QEvent::User + 401);
const QEvent::Type kDrainPosted = static_cast<QEvent::Type>(QEvent::User + 402);

std::vector<QPointer<DialogWindow>> g_modalStack;

constexpr int kMinimumTimerMs = 10;

}  // namespace

double g_timerScale = 1.0;

namespace {

bool InSystemMenu(const CMenu& menu, UINT command)
{
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        if (menu.GetMenuItemID(i) == command)
            return true;
    }
    return false;
}

}  // namespace

DialogWindow::DialogWindow(CDialog* owner) : QWidget(nullptr), m_owner(owner)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_QuitOnClose, false);
    setMouseTracking(true);
    // Clicks on the dialog's own area leave the focus where it is.
    setFocusPolicy(Qt::NoFocus);
}

DialogWindow::~DialogWindow() { DestroyChildren(); }

bool DialogWindow::Create(UINT templateId)
{
    if (!LoadDialogTemplate(templateId, &m_template))
        return false;
    bool symbol = false;
    QString family = FamilyForFace(QString::fromStdString(m_template.face), FF_DONTCARE, &symbol);
    // Points to pixels at 96 dots per inch: the character (em) height.
    QFont font = PinnedFont(family, MulDiv(m_template.pointSize, 96, 72), FW_NORMAL, false);
    QFontMetrics fm(font);
    int xBase =
        (fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2;
    int yBase = fm.ascent() + fm.descent();

    setFont(font);
    setPalette(DialogPalette());
    setWindowTitle(QString::fromStdString(m_template.caption));

    QSize client(MulDiv(m_template.cx, xBase, 4), MulDiv(m_template.cy, yBase, 8));
    int x = MulDiv(m_template.x, xBase, 4);
    int y = MulDiv(m_template.y, yBase, 8);
    m_windowRect = CRect(x, y, x + client.width() + 2 * kFrameSide, y + client.height() + kFrameTop + kFrameSide);
    m_surface = NewPicture(client, devicePixelRatioF(), ToQColor(kDialogFace));
    setFixedSize(client);
    m_settingGeometry = true;
    setGeometry(QRect(ClientOrigin(), client));
    m_settingGeometry = false;

    auto handle = std::make_unique<WindowHandle>();
    handle->kind = WindowKind::Dialog;
    handle->widget = this;
    handle->dialog = this;
    handle->style = m_template.style;
    handle->exStyle = m_template.exStyle;
    handle->primary = m_owner;
    m_hwnd = RegisterWindow(std::move(handle));
    m_owner->m_hWnd = m_hwnd;

    for (const ControlTemplate& c : m_template.controls)
        CreateControl(c, font, xBase, yBase);
    return true;
}

QWidget* DialogWindow::CreateControl(const ControlTemplate& c, const QFont& font, int xBase, int yBase)
{
    WindowKind kind = WindowKind::Static;
    QWidget* w = CreateControlWidget(c, this, font, xBase, yBase, &kind);

    auto handle = std::make_unique<WindowHandle>();
    handle->kind = kind;
    handle->widget = w;
    handle->dialog = this;
    handle->id = c.id;
    handle->style = c.style;
    handle->exStyle = c.exStyle;
    HWND hwnd = RegisterWindow(std::move(handle));
    m_children.push_back(hwnd);

    int id = c.id;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        QObject::connect(b, &QAbstractButton::clicked, this, [this, hwnd] { ButtonClicked(hwnd); });
    } else if (auto* e = dynamic_cast<EditWidget*>(w)) {
        QObject::connect(e, &QLineEdit::textEdited, this, [this, id] { Notify(id, EN_CHANGE); });
        e->onFocusIn = [this, id] { Notify(id, EN_SETFOCUS); };
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        QObject::connect(cb, &QComboBox::activated, this, [this, id] { Notify(id, CBN_CLOSEUP); });
    } else if (auto* ud = dynamic_cast<UpDownWidget*>(w)) {
        ud->onScroll = [this](UINT code, int position) { NotifyScroll(code, position); };
    }
    return w;
}

void DialogWindow::ForgetOwner()
{
    for (auto& [id, timer] : m_timers)
        timer->stop();
    m_owner = nullptr;
    m_held.clear();
    m_clicksHeld.clear();
    m_posted.clear();
}

void DialogWindow::Destroy()
{
    CDialog* owner = m_owner;
    End(m_result);
    DestroyChildren();
    ForgetOwner();
    if (owner)
        owner->m_window = nullptr;
    deleteLater();
    if (owner)
        owner->PostNcDestroy();
}

void DialogWindow::DestroyChildren()
{
    for (HWND child : m_children)
        UnregisterWindow(child);
    m_children.clear();
    if (m_hwnd)
        UnregisterWindow(m_hwnd);
    m_hwnd = nullptr;
}

void DialogWindow::SetWindowRect(const CRect& rect, bool)
{
    CRect old = m_windowRect;
    m_windowRect = rect;
    QSize client(std::max(0, rect.Width() - 2 * kFrameSide), std::max(0, rect.Height() - kFrameTop - kFrameSide));
    if (client != ClientSize())
        ResizeSurface(client);
    m_settingGeometry = true;
    setGeometry(QRect(ClientOrigin(), client));
    m_settingGeometry = false;
    if (old.TopLeft() != rect.TopLeft() && m_owner && !m_ending)
        m_owner->OnMove(ClientOrigin().x(), ClientOrigin().y());
}

void DialogWindow::CenterOnScreen()
{
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    // The window's middle on the middle of the available area, then kept
    // inside that area (its top-left first, when it is larger).
    QRect area = s->availableGeometry();
    const int right = area.x() + area.width();
    const int bottom = area.y() + area.height();
    int x = (area.x() + right) / 2 - m_windowRect.Width() / 2;
    int y = (area.y() + bottom) / 2 - m_windowRect.Height() / 2;
    x = std::max(area.x(), std::min(x, right - m_windowRect.Width()));
    y = std::max(area.y(), std::min(y, bottom - m_windowRect.Height()));
    SetWindowRect(CRect(x, y, x + m_windowRect.Width(), y + m_windowRect.Height()), false);
}

void DialogWindow::ApplyWindowFlags()
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (m_template.style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint;
    if (InSystemMenu(m_systemMenu, SC_CLOSE))
        flags |= Qt::WindowCloseButtonHint;
    if ((m_template.style & WS_MINIMIZEBOX) && InSystemMenu(m_systemMenu, SC_MINIMIZE))
        flags |= Qt::WindowMinimizeButtonHint;
    if (windowFlags() != flags)
        setWindowFlags(flags);
}

void DialogWindow::ShowDialog()
{
    if (!isHidden())
        return;
    ApplyWindowFlags();
    // A window that is shown is erased as a whole.
    m_surface.fill(ToQColor(kDialogFace));
    m_settingGeometry = true;
    setGeometry(QRect(ClientOrigin(), ClientSize()));
    // The window manager reads the hints when the window is mapped.
    winId();
    const bool minimizeBox = windowFlags() & Qt::WindowMinimizeButtonHint;
    const std::uint32_t face = ToQColor(kDialogFace).rgb() & 0xFFFFFFu;
    ApplyFixedFrame(this, minimizeBox, face);
    show();
    ApplyFixedFrame(this, minimizeBox, face);
    m_settingGeometry = false;
    activateWindow();
    KeepActivation();
    Invalidate(QRegion(rect()), true);
}

// A window hidden and shown again may keep the screen's input focus, so that
// the window system reports no new activation; the widgets are then told
// again that this window is the active one, or no control would get its
// focus notification from then on.
void DialogWindow::KeepActivation()
{
    if (QGuiApplication::focusWindow() == windowHandle() && windowHandle() && !isActiveWindow())
        QApplication::setActiveWindow(this);
}

void DialogWindow::HideDialog() { hide(); }

void DialogWindow::Minimize()
{
    if (isHidden())
        ShowDialog();
    showMinimized();
}

void DialogWindow::Restore()
{
    if (isHidden())
        ShowDialog();
    if (isMinimized())
        showNormal();
}

void DialogWindow::Invalidate(const QRegion& region, bool erase)
{
    if (!m_owner || m_ending)
        return;
    QRegion r = region & QRect(QPoint(0, 0), ClientSize());
    if (r.isEmpty())
        return;
    m_invalid |= r;
    if (erase)
        m_eraseRequested = true;
    if (m_painting) {
        m_paintHeld = true;
        return;
    }
    PostPaintRequest();
}

void DialogWindow::PostPaintRequest()
{
    if (m_paintPosted)
        return;
    m_paintPosted = true;
    QCoreApplication::postEvent(this, new QEvent(kPaintRequest), Qt::LowEventPriority);
}

bool DialogWindow::CanPaint() const
{
    return m_owner && !m_ending && isVisible() && !isMinimized() && !m_invalid.isEmpty();
}

void DialogWindow::UpdateNow()
{
    if (m_painting) {
        if (!m_invalid.isEmpty())
            m_paintHeld = true;
        return;
    }
    RunPaint();
}

void DialogWindow::RunPaint()
{
    if (m_painting) {
        m_paintHeld = true;
        return;
    }
    QPointer<DialogWindow> self(this);
    while (CanPaint()) {
        m_paintHeld = false;
        m_paintRegion = m_invalid;
        m_paintErase = m_eraseRequested;
        m_invalid = QRegion();
        m_eraseRequested = false;
        m_painting = true;
        if (g_beforePaint)
            g_beforePaint();
        m_owner->OnPaint();
        if (!self)
            return;
        m_painting = false;
        // A request made while the paint ran is served once, now.
        if (!m_paintHeld)
            break;
    }
    FlushHeld();
}

void DialogWindow::Deliver(std::function<void()> call)
{
    if (m_painting)
        m_held.push_back(std::move(call));
    else
        call();
}

void DialogWindow::FlushHeld()
{
    while (!m_held.empty() && !m_painting && m_owner && !m_ending) {
        std::function<void()> call = std::move(m_held.front());
        m_held.pop_front();
        call();
    }
}

void DialogWindow::Notify(int id, UINT code)
{
    if (!m_owner || m_ending || m_dataExchange > 0)
        return;
    // A click held while a paint runs has already changed the button's check;
    // until the program hears of it, the data exchange leaves that check and
    // its member alone.
    const bool click = code == BN_CLICKED && m_painting;
    if (click)
        ++m_clicksHeld[id];
    Deliver([this, id, code, click] {
        if (click && --m_clicksHeld[id] == 0)
            m_clicksHeld.erase(id);
        if (m_owner)
            m_owner->DispatchNotify(id, code);
    });
}

void DialogWindow::NotifyScroll(UINT code, int position)
{
    if (!m_owner || m_ending || m_dataExchange > 0)
        return;
    Deliver([this, code, position] {
        if (m_owner)
            m_owner->OnVScroll(code, static_cast<UINT>(position), nullptr);
    });
}

void DialogWindow::ButtonClicked(HWND button)
{
    WindowHandle* h = LookupWindow(button);
    if (!h)
        return;
    auto* clicked = qobject_cast<QAbstractButton*>(h->widget.data());
    if ((h->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON && clicked) {
        // Check the clicked button and clear the other auto radio buttons of
        // its group: the run of controls from one group start to the next.
        auto at = std::find(m_children.begin(), m_children.end(), button);
        size_t index = static_cast<size_t>(at - m_children.begin());
        size_t first = index;
        while (first > 0 && !(LookupWindow(m_children[first])->style & WS_GROUP))
            --first;
        size_t last = index + 1;
        while (last < m_children.size() && !(LookupWindow(m_children[last])->style & WS_GROUP))
            ++last;
        clicked->setChecked(true);
        for (size_t i = first; i < last; ++i) {
            WindowHandle* other = LookupWindow(m_children[i]);
            if (i == index || (other->style & BS_TYPEMASK) != BS_AUTORADIOBUTTON || other->kind != WindowKind::Button)
                continue;
            if (auto* b = qobject_cast<QAbstractButton*>(other->widget.data()))
                b->setChecked(false);
        }
    }
    Notify(h->id, BN_CLICKED);
}

void DialogWindow::Post(const MSG& msg)
{
    if (!m_owner || m_ending)
        return;
    m_posted.push_back(msg);
    if (!m_drainPosted) {
        m_drainPosted = true;
        QCoreApplication::postEvent(this, new QEvent(kDrainPosted));
    }
}

void DialogWindow::DrainPosted()
{
    QPointer<DialogWindow> self(this);
    while (self && !m_posted.empty() && m_owner && !m_ending) {
        MSG msg = m_posted.front();
        m_posted.pop_front();
        DispatchPosted(msg);
    }
}

void DialogWindow::DispatchPosted(const MSG& msg)
{
    switch (msg.message) {
    case WM_KEYDOWN:
        // A key posted while a paint waits arrives after the paint returns,
        // like the control notifications.
        Deliver([this, msg] {
            MSG copy = msg;
            if (!m_owner || m_ending)
                return;
            if (ActiveDialog() == this && m_owner->PreTranslateMessage(&copy))
                return;
            if (m_owner && !m_ending)
                m_owner->OnKeyDown(static_cast<UINT>(msg.wParam), LOWORD(static_cast<std::uintptr_t>(msg.lParam)),
                                   HIWORD(static_cast<std::uintptr_t>(msg.lParam)));
        });
        break;
    case WM_CLOSE: m_owner->OnClose(); break;
    case WM_DPICHANGED:
        // Not inside a paint, which may be using the pictures the handler remakes.
        Deliver([this, msg] {
            if (m_owner && !m_ending)
                m_owner->OnDpiChanged(static_cast<UINT>(msg.wParam));
        });
        break;
    case WM_COMMAND: {
        int id = LOWORD(msg.wParam);
        UINT code = HIWORD(msg.wParam);
        if (code == 0 && id == IDOK)
            m_owner->OnOK();
        else if (code == 0 && id == IDCANCEL)
            m_owner->OnCancel();
        else
            m_owner->DispatchNotify(id, code);
        break;
    }
    default: break;
    }
}

bool DialogWindow::PreDispatchKey(QWidget* receiver, QKeyEvent* event)
{
    if (!m_owner || m_ending)
        return false;
    MSG msg = KeyMessage(receiver, event);
    QPointer<DialogWindow> self(this);
    bool eaten = false;
    // The hook and the dialog keys apply inside a paint's wait as outside it.
    const Qt::KeyboardModifiers outerModifiers = g_keyModifiers;
    const bool outerSet = g_keyModifiersSet;
    g_keyModifiers = event->modifiers() | (event->key() == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    g_keyModifiersSet = true;
    if (ActiveDialog() == this)
        eaten = m_owner->PreTranslateMessage(&msg);
    g_keyModifiers = outerModifiers;
    g_keyModifiersSet = outerSet;
    // What the hook posted is handled before any input queued after this key.
    if (self)
        DrainPosted();
    if (!self || m_ending)
        return true;
    if (!eaten && msg.message == WM_SYSKEYDOWN && msg.wParam == VK_F4) {
        m_owner->OnClose();
        eaten = true;
    }
    return eaten;
}

void DialogWindow::SetTimer(UINT_PTR id, UINT elapseMs)
{
    std::unique_ptr<QTimer>& timer = m_timers[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, this, [this, id] {
            if (m_owner && !m_ending)
                m_owner->OnTimer(id);
        });
    }
    // Setting a running timer again replaces its period. The tests may shorten
    // every period by a factor; the program never does.
    const int period = std::max<int>(static_cast<int>(elapseMs), kMinimumTimerMs);
    timer->start(std::max(1, static_cast<int>(period * g_timerScale)));
}

bool DialogWindow::KillTimer(UINT_PTR id)
{
    auto it = m_timers.find(id);
    if (it == m_timers.end() || !it->second->isActive())
        return false;
    it->second->stop();
    return true;
}

int DialogWindow::RunModal()
{
    g_modalStack.push_back(this);
    QEventLoop loop;
    m_loop = &loop;
    if (!m_ending)
        loop.exec();
    m_loop = nullptr;
    g_modalStack.pop_back();
    return m_result;
}

void DialogWindow::End(int result)
{
    if (m_ending)
        return;
    m_ending = true;
    m_result = result;
    for (auto& [id, timer] : m_timers)
        timer->stop();
    hide();
    if (m_loop)
        m_loop->exit(result);
}

void DialogWindow::SetIcon(HICON icon, bool big)
{
    (big ? m_bigIcon : m_smallIcon) = icon;
    QIcon qicon = IconOfHandle(m_bigIcon ? m_bigIcon : m_smallIcon);
    setWindowIcon(qicon);
}

bool DialogWindow::event(QEvent* e)
{
    if (e->type() == kPaintRequest) {
        m_paintPosted = false;
        RunPaint();
        return true;
    }
    if (e->type() == kDrainPosted) {
        m_drainPosted = false;
        DrainPosted();
        return true;
    }
    if (e->type() == QEvent::ScreenChangeInternal)
        MatchScreenRatio();
    return QWidget::event(e);
}

void DialogWindow::mousePressEvent(QMouseEvent* e)
{
    if (!m_owner || m_ending)
        return;
    CPoint pt(e->position().toPoint().x(), e->position().toPoint().y());
    UINT flags = MouseFlags(e->buttons(), e->modifiers());
    if (e->button() == Qt::LeftButton)
        m_owner->OnLButtonDown(flags, pt);
    else if (e->button() == Qt::RightButton)
        m_owner->OnRButtonDown(flags, pt);
}

void DialogWindow::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The dialog takes no double clicks: the second press is a press.
    mousePressEvent(e);
}

void DialogWindow::mouseReleaseEvent(QMouseEvent* e)
{
    if (!m_owner || m_ending)
        return;
    CPoint pt(e->position().toPoint().x(), e->position().toPoint().y());
    UINT flags = MouseFlags(e->buttons(), e->modifiers());
    if (e->button() == Qt::LeftButton)
        m_owner->OnLButtonUp(flags, pt);
    else if (e->button() == Qt::RightButton)
        m_owner->OnRButtonUp(flags, pt);
}

void DialogWindow::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_owner || m_ending)
        return;
    CPoint pt(e->position().toPoint().x(), e->position().toPoint().y());
    m_owner->OnMouseMove(MouseFlags(e->buttons(), e->modifiers()), pt);
}

void DialogWindow::keyPressEvent(QKeyEvent* e)
{
    // Only keys sent to the dialog itself, not those its controls pass up.
    if (g_keyReceiver != this || !m_owner || m_ending)
        return;
    MSG msg = KeyMessage(this, e);
    Deliver([this, msg] {
        if (m_owner && !m_ending)
            m_owner->OnKeyDown(static_cast<UINT>(msg.wParam), 1, 0);
    });
}

void DialogWindow::moveEvent(QMoveEvent*)
{
    if (m_settingGeometry || !isVisible() || !m_owner || m_ending)
        return;
    QPoint origin = geometry().topLeft();
    if (origin == ClientOrigin())
        return;
    m_windowRect.OffsetRect(origin.x() - ClientOrigin().x(), origin.y() - ClientOrigin().y());
    m_owner->OnMove(origin.x(), origin.y());
}

void DialogWindow::closeEvent(QCloseEvent* e)
{
    // A close request goes to the close handler; the window stays until the
    // dialog is ended.
    e->ignore();
    if (m_owner && !m_ending)
        m_owner->OnClose();
}

void DialogWindow::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::WindowStateChange) {
        auto* change = static_cast<QWindowStateChangeEvent*>(e);
        if ((change->oldState() & Qt::WindowMinimized) && !isMinimized())
            Invalidate(QRegion(rect()), true);
    }
    QWidget::changeEvent(e);
}

DialogWindow* DialogOfWidget(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* d = dynamic_cast<DialogWindow*>(w))
            return d;
    }
    return nullptr;
}

DialogWindow* ActiveDialog()
{
    while (!g_modalStack.empty() && !g_modalStack.back())
        g_modalStack.pop_back();
    return g_modalStack.empty() ? nullptr : g_modalStack.back().data();
}

bool RouteInput(QWidget* receiver, QEvent* event)
{
    DialogWindow* d = DialogOfWidget(receiver);
    if (!d || !d->Owner())
        return false;
    d->DrainPosted();
    if (event->type() == QEvent::KeyPress)
        return d->PreDispatchKey(receiver, static_cast<QKeyEvent*>(event));
    return false;
}

BOOL PumpMessage()
{
    QPointer<DialogWindow> d = ActiveDialog();
    if (d && d->Ending())
        return FALSE;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return (d && d->Ending()) ? FALSE : TRUE;
}

std::vector<HWND> DialogWindow::TabStops() const
{
    std::vector<HWND> ordered;
    auto take = [&](HWND child) {
        WindowHandle* h = LookupWindow(child);
        if (!h || !(h->style & WS_TABSTOP) || !h->widget || h->widget->isHidden() || !h->widget->isEnabled())
            return;
        if (std::find(ordered.begin(), ordered.end(), child) == ordered.end())
            ordered.push_back(child);
    };
    for (int id : m_template.tabOrder) {
        for (HWND child : m_children) {
            if (LookupWindow(child)->id == id)
                take(child);
        }
    }
    for (HWND child : m_children)
        take(child);
    return ordered;
}

void DialogWindow::FocusNext(bool next)
{
    if (!m_owner)
        return;
    const std::vector<HWND> stops = TabStops();
    if (stops.empty())
        return;
    WindowHandle* current = HandleOfWidget(focusWidget());
    auto at = current ? std::find(stops.begin(), stops.end(), current->hwnd) : stops.end();
    HWND target = nullptr;
    if (at == stops.end()) {
        target = next ? stops.front() : stops.back();
    } else {
        const auto n = static_cast<std::ptrdiff_t>(stops.size());
        const std::ptrdiff_t i = (at - stops.begin() + (next ? 1 : n - 1)) % n;
        target = stops[static_cast<size_t>(i)];
    }
    m_owner->GotoDlgCtrl(CWnd::FromHandle(target));
}
