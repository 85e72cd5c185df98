#pragma once

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

// Acts on the next modal window once it is shown, its event loop runs and a control of it has
// the focus, as a user would:
// `act` is given the window. Whatever the action leaves open is then closed, and said so.
class OnModal : public QObject {
public:
    explicit OnModal(std::function<void(QWidget&)> act) : m_act(std::move(act)) {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &OnModal::poll);
        m_timer.start();
    }

    bool acted() const { return m_acted; }
    bool leftOpen() const { return m_leftOpen; }

private:
    void poll() {
        QPointer<QWidget> window = QApplication::activeModalWidget();
        if (m_acted || !window || !window->isVisible()) return;
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != window) return;
        m_acted = true;
        m_act(*window);
        if (!window || !window->isVisible()) return;
        m_leftOpen = true;
        if (auto* dialog = qobject_cast<QDialog*>(window.data()))
            dialog->done(QDialog::Rejected);
        else
            window->close();
    }

    std::function<void(QWidget&)> m_act;
    bool m_acted = false;
    bool m_leftOpen = false;
    QTimer m_timer;
};
