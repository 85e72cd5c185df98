#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <functional>

class QTimer;
class QWidget;
class QWindow;

// Runs a piece of work right after a shown window's first frame is on screen, still inside
// the delivery of the expose event that asked for that frame. The windowing system sends
// that expose before any input to the window, and Qt keeps their order, so the work is done
// before any input is handled. Should anything come sooner (an input event anywhere in the
// application, assistive technology starting to listen) the work is done first, before it is
// served; a window that is never exposed gets it after a second.
class TAfterFirstFrame : public QObject, private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    // Call once `window` has been shown. `frameShown`, if given, runs first, once the first
    // frame is on screen, even when the work was done earlier. Ends with the window.
    static void schedule(QWidget& window, std::function<void()> work,
                         std::function<void()> frameShown = {});

    // Drops what is still scheduled for `window`: call before destroying it.
    static void cancel(QWidget& window);

    ~TAfterFirstFrame() override;

protected:
    void accessibilityActiveChanged(bool active) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TAfterFirstFrame(QWidget& window, std::function<void()> work, std::function<void()> frameShown);

    void doWork();
    bool showFrame(QEvent* expose);
    static bool isInput(const QEvent& event);

    std::function<void()> m_work;
    std::function<void()> m_frameShown;
    QPointer<QWindow> m_handle;
    QTimer* m_fallback = nullptr;
    bool m_delivering = false;
};
