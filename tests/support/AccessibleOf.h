#pragma once

#include "support/NamedChild.h"

#include <QAccessible>
#include <QString>
#include <QTest>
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

// An entry's text as a screen reader reads it, run by run: one run over the whole value,
// whatever the offset, so that no run cuts it short.
inline void compareOneRunOver(QAccessibleInterface* entry, const QString& value) {
    QAccessibleTextInterface* text = entry->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), int(value.size()));
    QCOMPARE(text->text(0, text->characterCount()), value);
    for (int offset : {0, int(value.size()) / 2, int(value.size())}) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, int(value.size()));
    }
}
