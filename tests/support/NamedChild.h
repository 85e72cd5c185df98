#pragma once

#include <QAnyStringView>
#include <QApplication>
#include <QObject>
#include <QString>
#include <QWidget>

// Controls and windows by their object names, the names their designs give them: the
// windows keep their controls to themselves. The one way tests and tools find them.

template <typename Control = QWidget>
Control* namedChild(const QObject& window, QAnyStringView name) {
    auto* found = window.findChild<Control*>(name.toString());
    if (!found)
        qFatal("no %s in %s", qPrintable(name.toString()), window.metaObject()->className());
    return found;
}

// A window of the program, shown or hidden.
inline QWidget* namedWindow(QAnyStringView name) {
    const QString wanted = name.toString();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == wanted) return top;
    qFatal("no window %s", qPrintable(wanted));
}
