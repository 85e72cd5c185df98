#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

// The desktop of two-screens.json, given to the offscreen platform by ctest: "plain" at 1x
// and "dense" at 2x.
inline QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name) return screen;
    qFatal("no screen %s", qPrintable(name));
}

inline void compareTwoScreens() {
    QCOMPARE(screenNamed(QStringLiteral("plain"))->devicePixelRatio(), 1.0);
    QCOMPARE(screenNamed(QStringLiteral("dense"))->devicePixelRatio(), 2.0);
}

inline void showOnScreen(QWidget& window, const QString& name) {
    window.setScreen(screenNamed(name));
    window.move(screenNamed(name)->geometry().topLeft() + QPoint(100, 100));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.screen()->name(), name);
}

// The shown window moved onto the screen `name`, as a user drags it there.
inline void moveToScreen(QWidget& window, const QString& name) {
    window.windowHandle()->setScreen(screenNamed(name));
    window.move(screenNamed(name)->geometry().topLeft() + QPoint(100, 100));
    QTRY_COMPARE(window.screen()->name(), name);
}
