/*
 * Adds the keymap-state bit to the top-level window's X event mask as the server reports it, so
 * that KeymapNotify events reach the program.
 */
#include "KeymapOnFocus.h"

#include <QGuiApplication>
#include <QWindow>

#include <cstdlib>
#include <xcb/xcb.h>

void AskForKeymapOnFocus(QWindow& window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    // Child windows, and platforms with no X connection, are left alone.
    if (!connection || !window.isTopLevel())
        return;
    // Qt's own event mask stays: the state bit is added to it.
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr);
    if (!attributes)
        return;
    const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_KEYMAP_STATE;
    // xcb hands the reply over in memory from malloc, so it is freed with free.
    std::free(attributes);
    xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &mask);
    // The flush sends the change at once, as nothing here waits for a reply.
    xcb_flush(connection);
}
