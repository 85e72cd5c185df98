#include "windowing/WindowPlacement.h"

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <xcb/xcb.h>

namespace {

// Under Wayland the compositor places windows; a client has no say in it.
bool mayPlaceWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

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

// The frame an X window manager announces once it has framed the window. Read from the
// server: Qt's own copy may have been taken while the frame was still being built.
std::optional<QMargins> announcedFrame(xcb_connection_t* connection, const QWindow& native) {
    const xcb_atom_t atom = frameExtentsAtom(connection);
    if (atom == XCB_ATOM_NONE) return std::nullopt;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, false, xcb_window_t(native.winId()),
                                                atom, XCB_ATOM_CARDINAL, 0, 4),
                               nullptr);
    std::optional<QMargins> frame;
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

// The frame as far as it is known now: nothing before the window exists, and nothing that
// does not enclose the window.
QMargins knownFrame(const QWidget& window) {
    const QWindow* native = window.windowHandle();
    if (!native || !native->handle()) return {};
    if (xcb_connection_t* connection = x11Connection())
        return announcedFrame(connection, *native).value_or(QMargins());
    const QMargins frame = native->frameMargins();
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0) return {};
    return frame;
}

void place(QWidget& window, QSize outerSize, QMargins frame) {
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    QSize size = outerSize.isValid() ? outerSize - frameSize : window.size();
    size = size.boundedTo(window.maximumSize()).expandedTo(window.minimumSize());
    const QScreen* screen = window.screen();
    if (!mayPlaceWindows() || !screen) {
        window.resize(size);
        return;
    }
    const QRect area = screen->geometry();
    const QSize outer = size + frameSize;
    const int left = std::max(0, (area.width() - outer.width()) / 2);
    const int top = std::max(0, (area.height() - outer.height()) / 2);
    // The window's own rectangle, inside the frame: it does not depend on how Qt last saw
    // the frame.
    window.setGeometry(
        QRect(QPoint(area.left() + left + frame.left(), area.top() + top + frame.top()), size));
}

// Places the window once more as soon as it is framed, then goes. A window manager maps a
// window only once it has framed it, so the frame is taken once the window is exposed,
// or when an X window manager announces it after that. Hiding the window first ends the
// watch, so a later showing is left where it was.
class FrameWatch : public QObject, public QAbstractNativeEventFilter {
public:
    FrameWatch(QWidget& window, QSize outerSize)
        : QObject(&window), m_window(window), m_outerSize(outerSize), m_x11(x11Connection()) {
        window.installEventFilter(this);
        if (m_x11) qGuiApp->installNativeEventFilter(this);
        watchNativeWindow();
    }
    ~FrameWatch() override {
        if (m_x11 && qGuiApp) qGuiApp->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (m_done || !m_native || eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (change->window == xcb_window_t(m_native->winId()) &&
            change->atom == frameExtentsAtom(m_x11))
            // Not while Qt is in the middle of its X events.
            QMetaObject::invokeMethod(
                this, [this] { placeIfFramed(); }, Qt::QueuedConnection);
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_done) return false;
        if (watched == &m_window) {
            if (event->type() == QEvent::Show) watchNativeWindow();
            if (event->type() == QEvent::Hide) finish();
        } else if (watched == m_native &&
                   (event->type() == QEvent::Expose || event->type() == QEvent::Move ||
                    event->type() == QEvent::Resize)) {
            placeIfFramed();
        }
        return false;
    }

private:
    // The native window exists only once the window has been shown.
    void watchNativeWindow() {
        QWindow* native = m_window.windowHandle();
        if (!native || native == m_native) return;
        m_native = native;
        native->installEventFilter(this);
    }

    void placeIfFramed() {
        if (m_done || !m_native || !m_native->isExposed()) return;
        const QMargins frame = knownFrame(m_window);
        if (frame.isNull()) return;
        finish();
        place(m_window, m_outerSize, frame);
    }

    void finish() {
        m_done = true;
        m_window.removeEventFilter(this);
        if (m_native) m_native->removeEventFilter(this);
        deleteLater();
    }

    QWidget& m_window;
    const QSize m_outerSize;
    xcb_connection_t* const m_x11;
    QPointer<QWindow> m_native;
    bool m_done = false;
};

} // namespace

void centreByOuterFrame(QWidget& window, QSize outerSize) {
    const QMargins frame = knownFrame(window);
    place(window, outerSize, frame);
    // Without a known frame yet, the framing is still to come; on Wayland only a size can
    // follow it.
    if (frame.isNull() && (mayPlaceWindows() || outerSize.isValid()))
        new FrameWatch(window, outerSize);
}
