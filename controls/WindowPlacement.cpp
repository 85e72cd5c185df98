#include "controls/WindowPlacement.h"

#include "controls/WindowFrame.h"

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// Under Wayland the compositor places windows; a client has no say in it.
bool mayPlaceWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The frame as far as it is known now: nothing before the window exists, and nothing that
// does not enclose the window.
QMargins knownFrame(const QWidget& window) {
    const QWindow* native = window.windowHandle();
    if (!native || !native->handle()) return {};
    if (WindowFrame::reported()) return WindowFrame::reportedFrame(*native);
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
// or when the window system reports it after that. Hiding the window first ends the
// watch, so a later showing is left where it was.
class FrameWatch : public QObject, public QAbstractNativeEventFilter {
public:
    FrameWatch(QWidget& window, QSize outerSize)
        : QObject(&window), m_window(window), m_outerSize(outerSize),
          m_reported(WindowFrame::reported()) {
        window.installEventFilter(this);
        if (m_reported) qGuiApp->installNativeEventFilter(this);
        watchNativeWindow();
    }
    ~FrameWatch() override {
        if (m_reported && qGuiApp) qGuiApp->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (m_done || !m_native) return false;
        if (WindowFrame::reportsFrameOf(eventType, message, *m_native))
            // Not while Qt is in the middle of its native events.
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
    const bool m_reported;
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
