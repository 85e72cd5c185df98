#include "controls/RepeatClickGuard.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

TRepeatClickGuard::TRepeatClickGuard(QMenu& menu) : QObject(&menu) {
    menu.installEventFilter(this);
}

bool TRepeatClickGuard::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        m_shown.start();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // Within a double click's time of opening, a right click is the opening one again.
        return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && m_shown.isValid() &&
               m_shown.elapsed() < QApplication::doubleClickInterval();
    default:
        return false;
    }
}
