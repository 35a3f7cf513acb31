/*
 * Plays the part of a user at the keyboard and mouse, and reads back pictures and state for
 * checking. Keys are posted as tasks to one runner object, mouse and wheel input as Qt events to a
 * widget. Both wait for the event loop, so the calls return before their effect, and input of
 * equal priority is handled in the order it was posted. The widget for a key is looked up when the
 * task runs, that for the mouse when the call is made.
 */
#include "platform/TestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

#include "platform/App.h"
#include "platform/Wnd.h"
#include "platform/impl/DcState.h"
#include "platform/impl/DialogWindow.h"
#include "platform/impl/FontMapping.h"
#include "platform/impl/GdiData.h"

namespace {

// Carries a function through Qt's event queue. The queue owns a posted event and deletes it after
// delivery.
class TaskEvent : public QEvent {
public:
    explicit TaskEvent(std::function<void()> task) : QEvent(Type()), task(std::move(task)) {}
    static QEvent::Type Type()
    {
        // Registered once, on first use, so that the events and the test in TaskRunner::event
        // agree on the number.
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    std::function<void()> task;
};

class TaskRunner : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() != TaskEvent::Type())
            return QObject::event(e);
        static_cast<TaskEvent*>(e)->task();
        return true;
    }
};

// InitPlatform has to come first, because the runner becomes a child of qApp, which then owns it.
TaskRunner* Runner()
{
    static TaskRunner* runner = [] {
        InitPlatform();
        auto* r = new TaskRunner;
        r->setParent(qApp);
        return r;
    }();
    return runner;
}

// Returns null for a null window and for a handle that LookupWindow does not find, so callers test
// the result.
QWidget* WidgetOf(CWnd* window)
{
    WindowHandle* h = window ? LookupWindow(window->m_hWnd) : nullptr;
    return h ? h->widget.data() : nullptr;
}

// The focus widget comes first, then an open popup, and last the active dialog, which lets keys
// reach a dialog where nothing has the focus.
QWidget* KeyTarget()
{
    if (QWidget* w = QApplication::focusWidget())
        return w;
    if (QWidget* w = QApplication::activePopupWidget())
        return w;
    return ActiveDialog();
}

void SendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QWidget* target = KeyTarget();
    if (!target)
        return;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    // The press may have moved the focus, closed the dialog or destroyed the widget, so the old
    // pointer must not be used again. The release goes to whichever widget takes keys now, or
    // nowhere.
    target = KeyTarget();
    if (!target)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
}

// Digits, letters and function keys run in sequence in both numberings, so an offset is enough:
// 'C' is 'A' + 2 and gives Key_C, and 0x74 is 0x70 + 4 and gives Key_F5. Other codes that are not
// listed give Key_unknown.
int QtKeyOfVirtualKey(UINT vk)
{
    if (vk >= '0' && vk <= '9')
        return Qt::Key_0 + static_cast<int>(vk - '0');
    if (vk >= 'A' && vk <= 'Z')
        return Qt::Key_A + static_cast<int>(vk - 'A');
    if (vk >= 0x70 && vk <= 0x87)
        return Qt::Key_F1 + static_cast<int>(vk - 0x70);
    switch (vk) {
    case VK_RETURN: return Qt::Key_Return;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_TAB: return Qt::Key_Tab;
    case VK_BACK: return Qt::Key_Backspace;
    case VK_SPACE: return Qt::Key_Space;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    case VK_HOME: return Qt::Key_Home;
    case VK_END: return Qt::Key_End;
    case VK_DELETE: return Qt::Key_Delete;
    default: return Qt::Key_unknown;
    }
}

}  // namespace

void PostTask(std::function<void()> task) { QCoreApplication::postEvent(Runner(), new TaskEvent(std::move(task))); }

void PostIdleTask(std::function<void()> task)
{
    // Low priority places the task behind the events of normal priority that are waiting, even
    // those posted after it.
    QCoreApplication::postEvent(Runner(), new TaskEvent(std::move(task)), Qt::LowEventPriority);
}

void PostDelayedTask(int delayMs, std::function<void()> task)
{
    // With the runner as context object, the timer does not call the task once the runner is
    // destroyed.
    QTimer::singleShot(delayMs, Runner(), [task = std::move(task)] { task(); });
}

CRect ScreenWorkArea()
{
    InitPlatform();
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s)
        return CRect();
    QRect a = s->availableGeometry();
    // Adds the width and height to get exclusive right and bottom edges, as CRect expects.
    return CRect(a.x(), a.y(), a.x() + a.width(), a.y() + a.height());
}

namespace {

// The surface the dialog draws together with the controls over it, in the
// screen's device pixels.
QImage GrabDialog(CWnd* dialog)
{
    WindowHandle* h = dialog ? LookupWindow(dialog->m_hWnd) : nullptr;
    // A control or an unknown window gives a null image, which callers take as failure.
    if (!h || h->kind != WindowKind::Dialog)
        return QImage();
    return h->dialog->grab().toImage();
}

// Copies the image row by row from the top, so pixel (3, 2) of a picture 100 wide is at index 203.
// Width and height count device pixels, and the ratio is passed along separately. A null image
// gives a default DevicePicture.
DevicePicture PictureOfImage(const QImage& image)
{
    DevicePicture picture;
    if (image.isNull())
        return picture;
    // This format stores a pixel as one 32-bit QRgb, which the cast of the scan line below relies
    // on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    picture.width = rgb.width();
    picture.height = rgb.height();
    picture.ratio = rgb.devicePixelRatio();
    picture.pixels.reserve(static_cast<size_t>(picture.width) * picture.height);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            picture.pixels.push_back(FromQRgb(line[x]));
    }
    return picture;
}

}  // namespace

bool SaveWindowImage(CWnd* dialog, const char* path)
{
    const QImage image = GrabDialog(dialog);
    return !image.isNull() && image.save(QString::fromUtf8(path), "PNG");
}

DevicePicture PictureOf(CDC* dc)
{
    DcState* s = StateOf(dc);
    // A context without state or without a target image gives a default picture instead of
    // failing.
    QImage* target = s ? s->Target() : nullptr;
    return target ? PictureOfImage(*target) : DevicePicture();
}

DevicePicture WindowPicture(CWnd* dialog) { return PictureOfImage(GrabDialog(dialog)); }

void SetMemoryContextRatio(double ratio) { g_memoryContextRatio = ratio; }

void SimulateKey(UINT virtualKey, bool alt)
{
    int key = QtKeyOfVirtualKey(virtualKey);
    QString text;
    // A letter arrives in lower case, as typed without Shift: 'A' sends the text "a".
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
        text = QString(QChar(static_cast<char16_t>(virtualKey))).toLower();
    if (virtualKey == VK_RETURN)
        text = QStringLiteral("\r");
    Qt::KeyboardModifiers modifiers = alt ? Qt::AltModifier : Qt::NoModifier;
    // With Alt held the key carries no text, so it is not taken as typed input.
    if (alt)
        text.clear();
    PostTask([key, modifiers, text] { SendKey(key, modifiers, text); });
}

// Unlike SimulateKey, this gives letters and digits no text of their own; only Space and Control
// with a letter carry some.
void SimulateKeyWith(UINT virtualKey, bool shift, bool control)
{
    int key = QtKeyOfVirtualKey(virtualKey);
    // Qt reports Shift+Tab as a key of its own, so a plain Key_Tab with the Shift modifier would
    // not match real input.
    if (shift && virtualKey == VK_TAB)
        key = Qt::Key_Backtab;
    QString text;
    if (virtualKey == VK_SPACE)
        text = QStringLiteral(" ");
    if (control && virtualKey >= 'A' && virtualKey <= 'Z')
        text = QString(QChar(static_cast<char16_t>(virtualKey - 'A' + 1)));
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (shift)
        modifiers |= Qt::ShiftModifier;
    if (control)
        modifiers |= Qt::ControlModifier;
    PostTask([key, modifiers, text] { SendKey(key, modifiers, text); });
}

// Posts one task per character, so each key finds its target afresh and typing follows a focus
// change caused by an earlier character.
void SimulateTyping(const char* text)
{
    for (QChar c : QString::fromUtf8(text)) {
        // Characters outside ASCII keep this key code and are conveyed by their text alone. Upper
        // and lower case share a key, so 'b' and 'B' both give Key_B and differ only in the text.
        int key = Qt::Key_unknown;
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9')
            key = Qt::Key_0 + (u - '0');
        else if (u >= 'a' && u <= 'z')
            key = Qt::Key_A + (u - 'a');
        else if (u >= 'A' && u <= 'Z')
            key = Qt::Key_A + (u - 'A');
        else if (u < 0x80)
            key = u;  // Qt's codes for the other ASCII keys are their characters
        QString s(c);
        PostTask([key, s] { SendKey(key, Qt::NoModifier, s); });
    }
}

void SimulatePaste()
{
    // 0x16 is the control character of V: 'V' - 'A' + 1 = 22.
    PostTask([] { SendKey(Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16))); });
}

// The point is in the widget's own coordinates. Messages other than the four button messages are
// sent as a move with no button held.
void SimulateMouse(CWnd* window, UINT message, CPoint point)
{
    QPointer<QWidget> target = WidgetOf(window);
    if (!target)
        return;
    QEvent::Type type = QEvent::MouseMove;
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons buttons = Qt::NoButton;
    switch (message) {
    case WM_LBUTTONDOWN:
        type = QEvent::MouseButtonPress;
        button = Qt::LeftButton;
        buttons = Qt::LeftButton;
        break;
    case WM_LBUTTONUP:
        type = QEvent::MouseButtonRelease;
        // Qt's set of held buttons describes the state after the event, so on a release it stays
        // empty while the button itself is named.
        button = Qt::LeftButton;
        break;
    case WM_RBUTTONDOWN:
        type = QEvent::MouseButtonPress;
        button = Qt::RightButton;
        buttons = Qt::RightButton;
        break;
    case WM_RBUTTONUP:
        type = QEvent::MouseButtonRelease;
        button = Qt::RightButton;
        break;
    default: break;
    }
    QPointF local(point.x, point.y);
    QPointF global = target->mapToGlobal(local);
    // If the widget is destroyed before delivery, Qt discards the events still posted to it.
    QCoreApplication::postEvent(target, new QMouseEvent(type, local, global, button, buttons, Qt::NoModifier));
}

void SimulateClick(CWnd* window)
{
    QWidget* w = WidgetOf(window);
    if (!w)
        return;
    // Integer halves: a widget of 75 by 23 is clicked at (37, 11).
    CPoint middle(w->width() / 2, w->height() / 2);
    SimulateMouse(window, WM_LBUTTONDOWN, middle);
    SimulateMouse(window, WM_LBUTTONUP, middle);
}

// Works in two stages, because the list does not exist until the combo has handled the press. The
// press is posted first and the task after it, so the task can look for the popup that the press
// opened. Without a popup holding an item view nothing is picked.
void SimulateListPick(CWnd* combo, int index)
{
    QPointer<QWidget> target = WidgetOf(combo);
    if (!target)
        return;
    QPointF middle(target->width() / 2.0, target->height() / 2.0);
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, middle, target->mapToGlobal(middle),
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    PostTask([index] {
        QWidget* popup = QApplication::activePopupWidget();
        auto* view = popup ? popup->findChild<QAbstractItemView*>() : nullptr;
        if (!view || !view->model())
            return;
        // visualRect gives viewport coordinates, so the events must go to the viewport and not to
        // the view around it.
        QPointer<QWidget> port = view->viewport();
        QPointF at = view->visualRect(view->model()->index(index, 0)).center();
        QPointF global = port->mapToGlobal(at);
        // The move comes first so that the pointer is over the row before the button goes down, as
        // with a real mouse.
        QCoreApplication::postEvent(
            port, new QMouseEvent(QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier));
        QCoreApplication::postEvent(port, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                          Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(port, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                          Qt::NoButton, Qt::NoModifier));
    });
}

// One wheel notch is 120 units in Qt, so 2 steps send 240; negative steps turn the wheel the other
// way.
void SimulateWheel(CWnd* window, int steps)
{
    QPointer<QWidget> target = WidgetOf(window);
    if (!target)
        return;
    QPointF middle(target->width() / 2.0, target->height() / 2.0);
    QCoreApplication::postEvent(target,
                                new QWheelEvent(middle, target->mapToGlobal(middle), QPoint(), QPoint(0, 120 * steps),
                                                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
}

bool IsActiveWindow(CWnd* dialog)
{
    QWidget* w = WidgetOf(dialog);
    return w && w->isActiveWindow();
}

void ActivateWindow(CWnd* dialog)
{
    QWidget* w = WidgetOf(dialog);
    if (!w)
        return;
    w->activateWindow();
    // activateWindow is only a request to the window system. If it has not taken effect at once,
    // Qt's own notion of the active window is set directly.
    if (!w->isActiveWindow())
        QApplication::setActiveWindow(w);
}

void DeactivateWindows() { QApplication::setActiveWindow(nullptr); }

bool PopupOpen() { return QApplication::activePopupWidget() != nullptr; }

void SimulateClickOutsidePopup()
{
    QPointer<QWidget> popup = QApplication::activePopupWidget();
    if (!popup)
        return;
    // The position is relative to the popup and lies far beyond its top left corner. The events
    // still go to the popup, because an open popup receives the mouse input even outside its area.
    const QPointF outside(-1000, -1000);
    const QPointF global = popup->mapToGlobal(outside);
    QCoreApplication::postEvent(popup, new QMouseEvent(QEvent::MouseButtonPress, outside, global, Qt::LeftButton,
                                                       Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(popup, new QMouseEvent(QEvent::MouseButtonRelease, outside, global, Qt::LeftButton,
                                                       Qt::NoButton, Qt::NoModifier));
}

void SimulateCloseRequest(CWnd* dialog)
{
    QPointer<QWidget> target = WidgetOf(dialog);
    // The guarded pointer turns null if the dialog is destroyed before the task runs, and the
    // request is then dropped.
    PostTask([target] {
        if (target)
            target->close();
    });
}

void SetBeforePaint(std::function<void()> task) { g_beforePaint = std::move(task); }

bool PaintInProgress(CWnd* dialog)
{
    WindowHandle* h = dialog ? LookupWindow(dialog->m_hWnd) : nullptr;
    return h && h->kind == WindowKind::Dialog && h->dialog->Painting();
}

// Handles what is waiting and returns without waiting for more, so a delayed task that is not yet
// due stays pending.
void ProcessPendingMessages()
{
    InitPlatform();
    QCoreApplication::processEvents();
}

int MeasureWithDesktopHinting(const char* face, int cellHeight, const char* text)
{
    InitPlatform();
    FontRequest request;
    request.height = cellHeight;
    request.face = QString::fromUtf8(face);
    std::shared_ptr<const FontData> font = MakeFont(request);
    // Works on a copy, so resetting the hinting preference does not touch the font data that
    // MakeFont returned.
    QFont unpinned = font->font;
    unpinned.setHintingPreference(QFont::PreferDefaultHinting);
    return QFontMetrics(unpinned).horizontalAdvance(QString::fromUtf8(text));
}

// Accepts values above 0 up to 1 and replaces others by 1: 0.1 is kept, while 0 and 2 both give 1.
void SetTimerScale(double scale) { g_timerScale = scale > 0 && scale <= 1 ? scale : 1.0; }

// Reads the counters that CountLive maintains, one kind after another. Comparing two results taken
// before and after an action shows objects that were not released.
LiveDrawingObjects CountLiveDrawingObjects()
{
    LiveDrawingObjects n;
    n.contexts = LiveCount(LiveKind::Context);
    n.bitmaps = LiveCount(LiveKind::Bitmap);
    n.fonts = LiveCount(LiveKind::Font);
    n.pens = LiveCount(LiveKind::Pen);
    n.brushes = LiveCount(LiveKind::Brush);
    n.regions = LiveCount(LiveKind::Region);
    return n;
}
