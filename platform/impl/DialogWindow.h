#pragma once
// The Qt side of a dialog: a plain top-level widget that is the client area.
// It keeps the window surface that the paint handler draws into, the invalid
// region, the timers, the posted messages and the notifications held while a
// paint runs, and it runs the modal loop.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include "platform/Dialog.h"
#include "platform/impl/DialogTemplate.h"
#include "platform/impl/PixelRatio.h"
#include "platform/impl/WindowHandle.h"

class QEventLoop;
class QKeyEvent;
class QTimer;

inline constexpr COLORREF kDialogFace = RGB(192, 192, 192);

class DialogWindow : public QWidget {
public:
    explicit DialogWindow(CDialog* owner);
    ~DialogWindow() override;

    bool Create(UINT templateId);
    CDialog* Owner() const { return m_owner; }
    HWND Hwnd() const { return m_hwnd; }
    const std::vector<HWND>& Children() const { return m_children; }
    void ForgetOwner();
    void DestroyChildren();
    // Destroys the window and its controls, then calls PostNcDestroy.
    void Destroy();

    // Geometry, in screen pixels; the window rectangle includes the emulated
    // frame and caption.
    CRect WindowRect() const { return m_windowRect; }
    QPoint ClientOrigin() const { return QPoint(m_windowRect.left + kFrameSide, m_windowRect.top + kFrameTop); }
    QSize ClientSize() const { return LogicalSize(m_surface); }
    void SetWindowRect(const CRect& rect, bool redraw);
    void CenterOnScreen();

    void ShowDialog();
    void KeepActivation();
    void HideDialog();
    void Minimize();
    void Restore();

    // The surface holds device pixels at the screen's ratio; rectangles and
    // regions here are logical, in client coordinates.
    QImage& Surface() { return m_surface; }
    void SurfaceChanged(const QRect& rect);
    // Makes the surface anew when the screen's ratio is not the surface's
    // (the window moved to another screen) and repaints it all.
    void MatchScreenRatio();

    void Invalidate(const QRegion& region, bool erase);
    void UpdateNow();
    QRegion BeginPaint(bool* erase);

    // Control notifications and the up-down control's scroll.
    void Notify(int id, UINT code);
    void NotifyScroll(UINT code, int position);
    void ButtonClicked(HWND button);
    // Whether a click of the control waits for a paint to end.
    bool ClickHeld(int id) const { return m_clicksHeld.count(id) > 0; }
    void BeginDataExchange() { ++m_dataExchange; }
    void EndDataExchange() { --m_dataExchange; }

    void Post(const MSG& msg);
    void DrainPosted();
    bool PreDispatchKey(QWidget* receiver, QKeyEvent* event);

    void SetTimer(UINT_PTR id, UINT elapseMs);
    bool KillTimer(UINT_PTR id);

    int RunModal();
    void End(int result);
    bool Ending() const { return m_ending; }
    bool Painting() const { return m_painting; }
    int Result() const { return m_result; }

    // The focus to the next (or the previous) visible and enabled tab stop in
    // the template's tab order, from the control that has it.
    void FocusNext(bool next);

    CMenu* SystemMenu() { return &m_systemMenu; }
    void SetIcon(HICON icon, bool big);
    HICON Icon(bool big) const { return big ? m_bigIcon : m_smallIcon; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* CreateControl(const ControlTemplate& c, const QFont& font, int xBase, int yBase);
    void RunPaint();
    bool CanPaint() const;
    void Deliver(std::function<void()> call);
    void FlushHeld();
    void DispatchPosted(const MSG& msg);
    void ApplyWindowFlags();
    std::vector<HWND> TabStops() const;
    void ResizeSurface(const QSize& size);
    void PostPaintRequest();

    CDialog* m_owner;
    HWND m_hwnd = nullptr;
    std::vector<HWND> m_children;  // creation order
    DialogTemplate m_template;
    CRect m_windowRect;
    bool m_settingGeometry = false;

    QImage m_surface;
    QRegion m_invalid;
    bool m_eraseRequested = false;
    QRegion m_paintRegion;
    bool m_paintErase = false;
    bool m_painting = false;
    bool m_paintHeld = false;
    bool m_paintPosted = false;

    std::deque<std::function<void()>> m_held;
    std::deque<MSG> m_posted;
    bool m_drainPosted = false;
    int m_dataExchange = 0;
    std::map<int, int> m_clicksHeld;  // control id: clicks not delivered yet

    std::map<UINT_PTR, std::unique_ptr<QTimer>> m_timers;
    QEventLoop* m_loop = nullptr;
    bool m_ending = false;
    int m_result = 0;

    CMenu m_systemMenu;
    HICON m_bigIcon = nullptr;
    HICON m_smallIcon = nullptr;
};

// The dialog that a widget (or a popup of one of its controls) belongs to.
DialogWindow* DialogOfWidget(QWidget* widget);
// The innermost running modal dialog.
DialogWindow* ActiveDialog();
// Input from outside comes through here before Qt delivers it; true eats it.
bool RouteInput(QWidget* receiver, QEvent* event);
// Qt's icon for a handle made by the application object.
QIcon IconOfHandle(HICON icon);
// The factor on every timer period: 1 in the program; only the test support
// changes it, to run animations faster.
extern double g_timerScale;
// Run before every paint handler (tests only; empty in the program).
extern std::function<void()> g_beforePaint;
// The receiver of the key press being delivered (propagation to parents excluded).
extern QWidget* g_keyReceiver;
