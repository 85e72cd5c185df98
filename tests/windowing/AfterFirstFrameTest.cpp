#include "windowing/AfterFirstFrame.h"

#include <QKeyEvent>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A window that writes down what happens to it, in order, into a shared log.
class LoggingWindow : public QWidget {
public:
    explicit LoggingWindow(QStringList& log) : m_log(log) { resize(200, 100); }

protected:
    void paintEvent(QPaintEvent*) override { m_log << u"paint"_s; }
    void keyPressEvent(QKeyEvent*) override { m_log << u"key"_s; }

private:
    QStringList& m_log;
};

} // namespace

// The work scheduled on a bare window: after its first frame, before any input, and after a
// second on a window that is never exposed.
class AfterFirstFrameTest : public QObject {
    Q_OBJECT

private:
    QStringList log;
    std::unique_ptr<LoggingWindow> window;

    void schedule() {
        TAfterFirstFrame::schedule(
            *window, [this] { log << u"work"_s; }, [this] { log << u"frame shown"_s; });
    }

private slots:
    void init() {
        log.clear();
        window = std::make_unique<LoggingWindow>(log);
    }
    void cleanup() { window.reset(); }

    void workFollowsTheFirstFrame() {
        window->show();
        schedule();
        QVERIFY(log.isEmpty());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_VERIFY(log.contains(u"work"_s));
        QCOMPARE(log.mid(0, 3), (QStringList{u"paint"_s, u"frame shown"_s, u"work"_s}));
        QCOMPARE(log.count(u"work"_s), 1);
    }

    // Input that comes before the first frame has the work done before it is served.
    void inputBeforeTheFrameHasTheWorkDoneFirst() {
        window->show();
        schedule();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_s);
        QCoreApplication::sendEvent(window.get(), &press);
        QCOMPARE(log, (QStringList{u"work"_s, u"key"_s}));
        // The first frame still tells, once, and the work is not done again.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_VERIFY(log.contains(u"frame shown"_s));
        QCOMPARE(log.count(u"work"_s), 1);
    }

    // A window that is never shown gets the work after a second.
    void neverExposedGetsTheWorkAfterASecond() {
        schedule();
        QTest::qWait(500);
        QVERIFY(log.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(log, QStringList{u"work"_s}, 3000);
    }

    void cancelledWorkIsNeverDone() {
        schedule();
        TAfterFirstFrame::cancel(*window);
        QTest::qWait(1500);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
        QVERIFY(!log.contains(u"work"_s));
    }
};

QTEST_MAIN(AfterFirstFrameTest)
#include "AfterFirstFrameTest.moc"
