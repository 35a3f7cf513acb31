/*
 * Asks the X window manager for a dialog frame without resizing and sets the window's background
 * colour on the server. It writes through Qt's own XCB connection and returns quietly where there
 * is none; built without WSP_WITH_XCB it does nothing.
 */
#include "platform/impl/WindowHints.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <QGuiApplication>
#include <QWidget>

#ifdef WSP_WITH_XCB
#include <xcb/xcb.h>
#endif

namespace {

// The Motif window manager hints: flags, functions, decorations, input mode,
// status.
constexpr std::uint32_t kHintsFunctions = 1u << 0;
constexpr std::uint32_t kHintsDecorations = 1u << 1;
constexpr std::uint32_t kFunctionMove = 1u << 2;
constexpr std::uint32_t kFunctionMinimize = 1u << 3;
constexpr std::uint32_t kFunctionClose = 1u << 5;
constexpr std::uint32_t kDecorationBorder = 1u << 1;
constexpr std::uint32_t kDecorationTitle = 1u << 3;
constexpr std::uint32_t kDecorationMenu = 1u << 4;
constexpr std::uint32_t kDecorationMinimize = 1u << 5;

}  // namespace

void ApplyFixedFrame(QWidget* window, bool minimizeBox, std::uint32_t faceRgb)
{
#ifdef WSP_WITH_XCB
    // Only on an X screen: the offscreen platform may name an X connection too.
    if (!qApp || QGuiApplication::platformName() != QLatin1String("xcb") || !window)
        return;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const char name[] = "_MOTIF_WM_HINTS";
    // The 0 lets the server create the atom if it does not exist yet. The reply is heap memory
    // that the caller must free.
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    if (!atom)
        return;
    // The first item says that the next two are filled in. They list what is wanted, so resize and
    // maximize are left out by absence; the functions are 0x2C with a minimize box and 0x24
    // without.
    const std::uint32_t hints[5] = {
        kHintsFunctions | kHintsDecorations,
        kFunctionMove | kFunctionClose | (minimizeBox ? kFunctionMinimize : 0),
        kDecorationBorder | kDecorationTitle | kDecorationMenu | (minimizeBox ? kDecorationMinimize : 0),
        0,
        0,
    };
    // winId creates the native window if there is none yet.
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom->atom, atom->atom, 32, 5, hints);
    // The server fills newly exposed areas with this raw pixel value before Qt paints them.
    xcb_change_window_attributes(connection, id, XCB_CW_BACK_PIXEL, &faceRgb);
    xcb_flush(connection);
    std::free(atom);
#else
    (void)window;
    (void)minimizeBox;
    (void)faceRgb;
#endif
}
