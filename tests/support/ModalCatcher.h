#pragma once

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QTimer>
#include <chrono>

// Answers every message box that opens while it lives, and records what it said,
// so that tests can drive handlers that stop for the user.
class ModalCatcher : public QObject {
public:
    struct Box {
        QString caption;
        QString text;
        QMessageBox::Icon icon;
    };

    // Looks for a box every `interval` the event loop runs.
    explicit ModalCatcher(std::chrono::milliseconds interval = std::chrono::milliseconds(5)) {
        m_timer.setInterval(interval);
        connect(&m_timer, &QTimer::timeout, this, &ModalCatcher::answer);
        m_timer.start();
    }

    // What was shown since the last take().
    const QList<Box>& boxes() const { return m_boxes; }
    // Takes what was shown since the last call.
    QList<Box> take() { return std::exchange(m_boxes, {}); }

private:
    void answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        m_boxes.append({box->windowTitle(), box->text(), box->icon()});
        box->done(QMessageBox::Ok);
    }

    QList<Box> m_boxes;
    QTimer m_timer;
};
