#include "platform/impl/PlatformStart.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QtGlobal>
#include <QString>

namespace {

struct HeldMessages {
    std::vector<QString> texts;
    std::string program;
};

HeldMessages* g_held = nullptr;

std::string EnvText(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The platform Qt will try: the first one QT_QPA_PLATFORM names, without its
// options; empty for Qt's own choice.
std::string RequestedPlatform()
{
    std::string name = EnvText("QT_QPA_PLATFORM");
    return name.substr(0, name.find_first_of(":;"));
}

std::string DisplayWords()
{
    std::string display = EnvText("DISPLAY");
    return display.empty() ? "DISPLAY is not set" : "DISPLAY=" + display;
}

bool HeldMessageSays(const char* words)
{
    for (const QString& text : g_held->texts) {
        if (text.contains(QLatin1String(words)))
            return true;
    }
    return false;
}

// "PROGRAM: no display could be opened" and the reason, as one line.
[[noreturn]] void NoDisplay(const std::string& program, const std::string& why)
{
    std::string line = program + ": no display could be opened" + why + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        g_held->texts.push_back(qFormatLogMessage(type, context, message));
        return;
    }
    std::string platform = RequestedPlatform();
    if (platform.empty() || platform == "xcb")
        NoDisplay(g_held->program, " at " + DisplayWords());
    const char* state = HeldMessageSays("Could not find the Qt platform plugin") ? "is not installed" : "failed";
    NoDisplay(g_held->program, ": the window platform \"" + platform + "\" named by QT_QPA_PLATFORM " + state + " (" +
                                   DisplayWords() + ")");
}

}  // namespace

void StartWindowSystemOrExit(const char* program, const std::function<void()>& construct)
{
    std::string name = program && *program ? program : "waterprops";
    name = name.substr(name.find_last_of('/') + 1);
    // An X display is what Qt takes unless told otherwise or on a Wayland
    // desktop; without DISPLAY it cannot start, so there is no need to try.
    bool wayland = !EnvText("WAYLAND_DISPLAY").empty() || EnvText("XDG_SESSION_TYPE") == "wayland";
    std::string platform = RequestedPlatform();
    if ((platform == "xcb" || (platform.empty() && !wayland)) && EnvText("DISPLAY").empty())
        NoDisplay(name, ": " + DisplayWords());

    HeldMessages held{{}, name};
    g_held = &held;
    QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    construct();
    qInstallMessageHandler(previous);
    g_held = nullptr;
    for (const QString& text : held.texts)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}
