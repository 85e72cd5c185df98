#pragma once

#include "support/NamedChild.h"

#include <QAccessible>
#include <QString>
#include <QWidget>

// The interface a screen reader is given for `object`; a test without one cannot go on.
inline QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface) qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

// "Window/Control", as the rows name them.
inline QWidget* control(const QString& path) {
    return namedChild(*namedWindow(path.section(u'/', 0, 0)), path.section(u'/', 1));
}
