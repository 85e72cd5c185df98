#include "look/RatioWatch.h"

#include "support/TwoScreens.h"

#include <QTest>
#include <memory>

// A bare widget under a watch, on a desktop of two screens: one at 1x, one at 2x
// (two-screens.json, given to the offscreen platform by ctest). The owner hears of a ratio
// only when it differs from the one it last heard of.
class RatioWatchTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> window;

private slots:
    void init() {
        window = std::make_unique<QWidget>();
        window->resize(200, 100);
    }
    void cleanup() { window.reset(); }

    void ownerHearsOfEachNewRatio_data() {
        QTest::addColumn<qreal>("builtFor");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QList<qreal>>("heard");
        QTest::newRow("built for 1x, shown at 1x, stays") << 1.0 << "plain"
                                                          << "plain" << QList<qreal>{};
        QTest::newRow("built for 1x, shown at 1x, moved to 2x") << 1.0 << "plain"
                                                                << "dense" << QList<qreal>{2.0};
        QTest::newRow("built for 1x, shown at 2x, moved to 1x")
            << 1.0 << "dense"
            << "plain" << QList<qreal>{2.0, 1.0};
        QTest::newRow("built for 2x, shown at 2x, stays") << 2.0 << "dense"
                                                          << "dense" << QList<qreal>{};
    }
    void ownerHearsOfEachNewRatio() {
        QFETCH(qreal, builtFor);
        QFETCH(QString, first);
        QFETCH(QString, then);
        QFETCH(QList<qreal>, heard);
        QList<qreal> told;
        TRatioWatch::watch(*window, builtFor, [&told](qreal ratio) { told << ratio; });
        showOnScreen(*window, first);
        moveToScreen(*window, then);
        QCOMPARE(told, heard);
    }

    // Hidden and shown again on the same screen, the owner hears nothing new.
    void showingAgainAtTheSameRatioTellsNothing() {
        QList<qreal> told;
        TRatioWatch::watch(*window, 1.0, [&told](qreal ratio) { told << ratio; });
        showOnScreen(*window, QStringLiteral("dense"));
        window->hide();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(told, QList<qreal>{2.0});
    }
};

QTEST_MAIN(RatioWatchTest)
#include "RatioWatchTest.moc"
