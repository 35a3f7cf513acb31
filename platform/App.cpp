#include "platform/App.h"

#include <memory>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>

#include "platform/impl/DialogWindow.h"
#include "platform/impl/PlatformStart.h"

// The leak checker of the address sanitizer, when the build has it.
#if defined(__SANITIZE_ADDRESS__)
#define WSP_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WSP_LEAK_CHECKER 1
#endif
#endif
#ifndef WSP_LEAK_CHECKER
#define WSP_LEAK_CHECKER 0
#endif
#if WSP_LEAK_CHECKER
#include <sanitizer/lsan_interface.h>
#endif

namespace {

CWinApp* g_app = nullptr;

// The application delivers every input event through the dialog's pre-dispatch
// routing first; only the first receiver of an event is routed, not the
// parents Qt passes it on to.
class PlatformApplication : public QApplication {
public:
    PlatformApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            if (receiver->isWidgetType()) {
                auto* widget = static_cast<QWidget*>(receiver);
                if (RouteInput(widget, event))
                    return true;
                if (event->type() == QEvent::KeyPress) {
                    QWidget* outer = g_keyReceiver;
                    g_keyReceiver = widget;
                    bool done = QApplication::notify(receiver, event);
                    g_keyReceiver = outer;
                    return done;
                }
            }
            break;
        default: break;
        }
        return QApplication::notify(receiver, event);
    }
};

std::vector<std::unique_ptr<QIcon>>& Icons()
{
    static std::vector<std::unique_ptr<QIcon>> icons;
    return icons;
}

}  // namespace

CWinApp::CWinApp(const char*) { g_app = this; }

CWinApp::~CWinApp()
{
    if (g_app == this)
        g_app = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return 0; }

HICON CWinApp::LoadIcon(UINT id) const
{
    InitPlatform();
    QString file = QStringLiteral(":/icon%1.png").arg(id);
    if (!QFile::exists(file))
        return nullptr;
    QIcon icon(file);
    Icons().push_back(std::make_unique<QIcon>(icon));
    return reinterpret_cast<HICON>(Icons().back().get());
}

QIcon IconOfHandle(HICON icon)
{
    for (const auto& i : Icons()) {
        if (reinterpret_cast<HICON>(i.get()) == icon)
            return *i;
    }
    return QIcon();
}

CWinApp* AfxGetApp() { return g_app; }

// The template and icon resources live in this static library; registering
// them here makes them available however early the layer is first used.
static void RegisterResources() { Q_INIT_RESOURCE(wspresources); }

// Qt's font database, loaded here rather than by the first font a window
// measures: fontconfig (FcInitLoadConfigAndFonts) keeps what it parsed from its
// configuration to the end of the process, which the leak checker of a
// sanitizer build is told to ignore for this one call and nothing else.
static void LoadFontDatabase()
{
#if WSP_LEAK_CHECKER
    __lsan::ScopedDisabler fontconfigKeepsItsConfiguration;
#endif
    (void)QFontDatabase::families();
}

void InitPlatform(int& argc, char** argv)
{
    static const bool registered = (RegisterResources(), true);
    (void)registered;
    if (QCoreApplication::instance())
        return;
    StartWindowSystemOrExit(argc > 0 ? argv[0] : nullptr, [&] {
        auto* app = new PlatformApplication(argc, argv);
        app->setQuitOnLastWindowClosed(false);
    });
    LoadFontDatabase();
}

void InitPlatform()
{
    static int argc = 1;
    static char name[] = "waterprops";
    static char* argv[] = {name, nullptr};
    InitPlatform(argc, argv);
}

int RunApplication(int argc, char** argv)
{
    static int savedArgc = argc;
    InitPlatform(savedArgc, argv);
    int code = 0;
    if (CWinApp* app = AfxGetApp()) {
        app->InitInstance();
        code = app->ExitInstance();
    }
    delete QCoreApplication::instance();
    return code;
}

// Sanitizer builds: on a real X display the desktop bus library keeps the
// buffer it reads its connection into (_dbus_read) to the end of the process,
// in a thread of Qt's: not this layer's leak nor ours. The leak checker's
// quick stacks end at the first frame inside a library built without frame
// pointers, so they name the library, never _dbus_read; a stack that holds
// that library was allocated by it or beneath it. fontconfig's is ignored where
// the font database is loaded (LoadFontDatabase), nowhere else.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
