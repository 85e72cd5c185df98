#include "windowing/AfterFirstFrame.h"

#include <QAccessible>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <utility>

using namespace std::chrono_literals;

namespace {

// For a start that never gets an expose: a window shown minimised, or hidden at once.
constexpr auto FallbackDelay = 1s;

} // namespace

void TAfterFirstFrame::cancel(QWidget& window) {
    qDeleteAll(window.findChildren<TAfterFirstFrame*>(Qt::FindDirectChildrenOnly));
}

void TAfterFirstFrame::schedule(QWidget& window, std::function<void()> work,
                                std::function<void()> frameShown) {
    new TAfterFirstFrame(window, std::move(work), std::move(frameShown));
}

TAfterFirstFrame::TAfterFirstFrame(QWidget& window, std::function<void()> work,
                                   std::function<void()> frameShown)
    : QObject(&window), m_work(std::move(work)), m_frameShown(std::move(frameShown)),
      m_handle(window.windowHandle()), m_fallback(new QTimer(this)) {
    qApp->installEventFilter(this);
    // Assistive technology may read the window before its first frame. It can ask only
    // while accessibility is active, so then nothing waits.
    QAccessible::installActivationObserver(this);
    if (m_handle) m_handle->installEventFilter(this);
    m_fallback->setSingleShot(true);
    m_fallback->callOnTimeout(this, &TAfterFirstFrame::doWork);
    m_fallback->start(FallbackDelay);
    if (QAccessible::isActive()) doWork();
}

TAfterFirstFrame::~TAfterFirstFrame() {
    QAccessible::removeActivationObserver(this);
}

void TAfterFirstFrame::accessibilityActiveChanged(bool active) {
    if (active) doWork();
}

void TAfterFirstFrame::doWork() {
    if (!m_work) return;
    qApp->removeEventFilter(this);
    QAccessible::removeActivationObserver(this);
    m_fallback->stop();
    // Taken first: the work may itself send events that would bring it here again.
    const std::function<void()> work = std::exchange(m_work, nullptr);
    work();
    if (!m_frameShown || !m_handle) deleteLater();
}

bool TAfterFirstFrame::eventFilter(QObject* watched, QEvent* event) {
    // The application-wide filter sees the expose too, also the one sent on below.
    if (watched == m_handle && event->type() == QEvent::Expose && !m_delivering)
        return showFrame(event);
    if (m_work && isInput(*event)) doWork();
    return false;
}

// Delivers the expose as usual, which paints the window and puts the frame on screen, then
// does the work while that expose is still being delivered.
bool TAfterFirstFrame::showFrame(QEvent* expose) {
    m_delivering = true;
    QCoreApplication::sendEvent(m_handle, expose);
    m_delivering = false;
    if (!m_handle->isExposed()) return true;
    m_handle->removeEventFilter(this);
    if (const std::function<void()> shown = std::exchange(m_frameShown, nullptr)) shown();
    doWork();
    deleteLater();
    return true;
}

bool TAfterFirstFrame::isInput(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}
