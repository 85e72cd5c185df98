#include "windowing/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

// The offscreen platform gives windows an 800 x 800 screen and a frame of 2 pixels a side,
// which, as with a window manager, is known only once a window has been shown.
class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
    }

    // Placed before it is first shown: sized and centred again once the frame is known.
    void outerSizeAndCentreFollowTheFrame() {
        QWidget window;
        centreByOuterFrame(window, QSize(300, 200));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.frameGeometry(), QRect(250, 300, 300, 200));
        QCOMPARE(window.geometry(), QRect(252, 302, 296, 196));
    }

    // (800 - 104) / 2 = 348, (800 - 54) / 2 = 373.
    void fixedSizeCentredByItsFrame() {
        QWidget window;
        window.setFixedSize(100, 50);
        centreByOuterFrame(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.frameGeometry(), QRect(348, 373, 104, 54));
    }

    // Shown already, with its frame known: placed at once, and no watch is left behind.
    void shownWindowPlacedAtOnce() {
        QWidget window;
        window.resize(100, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        centreByOuterFrame(window, QSize(200, 100));
        QCOMPARE(window.frameGeometry(), QRect(300, 350, 200, 100));
        window.move(10, 20);
        window.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.frameGeometry(), QRect(10, 20, 200, 100));
    }

    // Moved by the user after being placed: a later showing is left where it was put.
    void staysWherePut() {
        QWidget window;
        window.setFixedSize(100, 50);
        centreByOuterFrame(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.move(30, 40);
        window.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.frameGeometry(), QRect(30, 40, 104, 54));
    }

    // Larger than the screen: the frame's top left corner at the screen's.
    void largerThanTheScreenAtTheCorner() {
        QWidget window;
        centreByOuterFrame(window, QSize(1000, 900));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.frameGeometry(), QRect(0, 0, 1000, 900));
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
