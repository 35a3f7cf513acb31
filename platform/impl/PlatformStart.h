#pragma once
// The start of the window system when there may be no display.
#include <functional>

// Runs `construct`, which creates the application object. Where the window
// platform cannot start (no DISPLAY, a display that does not answer, a
// platform in QT_QPA_PLATFORM that is not installed), prints one line that
// says no display could be opened, naming DISPLAY, and ends the process with
// status 1, instead of Qt's abort. The messages Qt prints while it starts its
// platform are held back and shown only once it has started.
void StartWindowSystemOrExit(const char* program, const std::function<void()>& construct);
