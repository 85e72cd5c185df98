#include "controls/WindowFrame.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cmath>
#include <cstdlib>
#include <xcb/xcb.h>

// An X window manager announces the frame it has built in a property of the window.
namespace WindowFrame {

namespace {

xcb_connection_t* x11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t frameExtentsAtom(xcb_connection_t* connection) {
    static const xcb_atom_t atom = [connection] {
        static const char name[] = "_NET_FRAME_EXTENTS";
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, false, sizeof name - 1, name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    }();
    return atom;
}

} // namespace

bool reported() {
    return x11Connection() != nullptr;
}

// Read from the server: Qt's own copy may have been taken while the frame was still being
// built.
QMargins reportedFrame(const QWindow& native) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return {};
    const xcb_atom_t atom = frameExtentsAtom(connection);
    if (atom == XCB_ATOM_NONE) return {};
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, false, xcb_window_t(native.winId()),
                                                atom, XCB_ATOM_CARDINAL, 0, 4),
                               nullptr);
    QMargins frame;
    if (reply && reply->type == XCB_ATOM_CARDINAL && reply->format == 32 &&
        xcb_get_property_value_length(reply) == 4 * 4) {
        // Left, right, top, bottom, in device pixels.
        const auto* extents = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        const qreal ratio = native.devicePixelRatio();
        const auto logical = [ratio](uint32_t pixels) { return int(std::lround(pixels / ratio)); };
        frame = QMargins(logical(extents[0]), logical(extents[2]), logical(extents[1]),
                         logical(extents[3]));
    }
    std::free(reply);
    return frame;
}

bool reportsFrameOf(const QByteArray& eventType, void* message, const QWindow& native) {
    xcb_connection_t* connection = x11Connection();
    if (!connection || eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    return change->window == xcb_window_t(native.winId()) &&
           change->atom == frameExtentsAtom(connection);
}

} // namespace WindowFrame
