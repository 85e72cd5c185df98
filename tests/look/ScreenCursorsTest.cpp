#include "look/ScreenCursors.h"

#include <QPixmap>
#include <QTest>

// The table of screen cursors, and a cursor designed for 1x scaled for a screen's ratio.
class ScreenCursorsTest : public QObject {
    Q_OBJECT

private:
    static constexpr int Number = 42;

private slots:
    void cleanup() { ScreenCursors::removeCursor(Number); }

    void tableHoldsWhatIsRegistered() {
        QVERIFY(!ScreenCursors::hasCursor(Number));
        QCOMPARE(ScreenCursors::cursor(Number).shape(), Qt::ArrowCursor);
        ScreenCursors::setCursor(Number, QCursor(Qt::PointingHandCursor));
        QVERIFY(ScreenCursors::hasCursor(Number));
        QCOMPARE(ScreenCursors::cursor(Number).shape(), Qt::PointingHandCursor);
        // Registered again, the new one replaces the old.
        ScreenCursors::setCursor(Number, QCursor(Qt::IBeamCursor));
        QCOMPARE(ScreenCursors::cursor(Number).shape(), Qt::IBeamCursor);
        ScreenCursors::removeCursor(Number);
        QVERIFY(!ScreenCursors::hasCursor(Number));
        QCOMPARE(ScreenCursors::cursor(Number).shape(), Qt::ArrowCursor);
    }

    // Image and hot spot in device pixels, the hot spot on the same pixel of the design.
    void scaledForTheRatio_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QPoint>("hotSpot");
        QTest::newRow("1x") << 1.0 << QSize(32, 32) << QPoint(5, 0);
        QTest::newRow("1.25x") << 1.25 << QSize(40, 40) << QPoint(6, 0);
        QTest::newRow("1.5x") << 1.5 << QSize(48, 48) << QPoint(8, 0);
        QTest::newRow("2x") << 2.0 << QSize(64, 64) << QPoint(10, 0);
    }
    void scaledForTheRatio() {
        QFETCH(qreal, ratio);
        QFETCH(QSize, pixels);
        QFETCH(QPoint, hotSpot);
        QPixmap design(32, 32);
        design.fill(Qt::black);
        const QCursor cursor = ScreenCursors::scaledCursor(design, QPoint(5, 0), ratio);
        QCOMPARE(cursor.pixmap().size(), pixels);
        QCOMPARE(cursor.hotSpot(), hotSpot);
    }
};

QTEST_MAIN(ScreenCursorsTest)
#include "ScreenCursorsTest.moc"
