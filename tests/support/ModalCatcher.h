#pragma once

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QTimer>

// Answers every message box that opens while it lives, and records what it said,
// so that tests can drive handlers that stop for the user.
class ModalCatcher : public QObject {
public:
    struct Box {
        QString caption;
        QString text;
        QMessageBox::Icon icon;
    };

    ModalCatcher() {
        Timer.setInterval(5);
        connect(&Timer, &QTimer::timeout, this, &ModalCatcher::answer);
        Timer.start();
    }

    QList<Box> Boxes;

    // Takes what was shown since the last call.
    QList<Box> take() { return std::exchange(Boxes, {}); }

private:
    void answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        Boxes.append({box->windowTitle(), box->text(), box->icon()});
        box->done(QMessageBox::Ok);
    }

    QTimer Timer;
};
