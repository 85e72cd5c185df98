#include "controls/RepeatClickGuard.h"

#include <QMenu>
#include <QStyleHints>
#include <QTest>
#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// A bare context menu under the guard: a right click outside it, which would close it, is
// taken for the opening click again within a double click's time of its opening.
class RepeatClickGuardTest : public QObject {
    Q_OBJECT

private:
    static constexpr int DoubleClickMs = 200;
    std::unique_ptr<QMenu> menu;

private slots:
    void initTestCase() {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(DoubleClickMs);
    }
    void init() {
        menu = std::make_unique<QMenu>();
        menu->addAction(u"Copy"_s);
        new TRepeatClickGuard(*menu);
    }
    void cleanup() { menu.reset(); }

    void clickOutsideTheOpenMenu_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("afterMs");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("right, at once") << Qt::RightButton << 0 << true;
        QTest::newRow("left, at once") << Qt::LeftButton << 0 << false;
        QTest::newRow("right, after a double click's time")
            << Qt::RightButton << 2 * DoubleClickMs << false;
    }
    void clickOutsideTheOpenMenu() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, afterMs);
        QFETCH(bool, staysOpen);
        menu->popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
        if (afterMs) QTest::qWait(afterMs);
        const QPoint outside(-20, -20);
        QTest::mousePress(menu.get(), button, {}, outside);
        QTest::mouseRelease(menu.get(), button, {}, outside);
        QCOMPARE(menu->isVisible(), staysOpen);
    }
};

QTEST_MAIN(RepeatClickGuardTest)
#include "RepeatClickGuardTest.moc"
