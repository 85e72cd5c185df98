#include "controls/UrlLabel.h"
#include "look/ScreenCursors.h"
#include "support/TwoScreens.h"

#include <QTest>
#include <memory>

// The link's hand cursor at each screen's resolution, on a desktop of two screens: one at 1x,
// one at 2x (two-screens.json, given to the offscreen platform by ctest).
class UrlLabelScreensTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> window;
    TUrlLabel* link = nullptr;

private slots:
    void initTestCase() { compareTwoScreens(); }

    void init() {
        window = std::make_unique<QWidget>();
        window->resize(400, 200);
        link = new TUrlLabel(window.get());
        link->setGeometry(8, 100, 200, 20);
    }

    void cleanup() { window.reset(); }

    // Shown on one screen, then moved to the other: the hand, the link's and the one
    // registered for every control, follows the ratio of the screen the window is on.
    void handFollowsTheWindowsScreen_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QSize>("handPixels");
        QTest::addColumn<QPoint>("hotSpot");
        QTest::newRow("staying at 1x") << "plain"
                                       << "plain" << QSize(32, 32) << QPoint(5, 0);
        QTest::newRow("from 1x to 2x") << "plain"
                                       << "dense" << QSize(64, 64) << QPoint(10, 0);
        QTest::newRow("staying at 2x") << "dense"
                                       << "dense" << QSize(64, 64) << QPoint(10, 0);
        QTest::newRow("from 2x to 1x") << "dense"
                                       << "plain" << QSize(32, 32) << QPoint(5, 0);
    }
    void handFollowsTheWindowsScreen() {
        QFETCH(QString, first);
        QFETCH(QString, then);
        QFETCH(QSize, handPixels);
        QFETCH(QPoint, hotSpot);
        showOnScreen(*window, first);
        moveToScreen(*window, then);
        QCOMPARE(link->cursor().pixmap().size(), handPixels);
        QCOMPARE(link->cursor().hotSpot(), hotSpot);
        QCOMPARE(ScreenCursors::cursor(ScreenCursors::Hand).pixmap().size(), handPixels);
    }
};

QTEST_MAIN(UrlLabelScreensTest)
#include "UrlLabelScreensTest.moc"
