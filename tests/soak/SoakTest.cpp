#include "Soak.h"

#include "calc/NumberText.h"
#include "support/NamedChild.h"
#include "support/Randomness.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QtTest>
#include <algorithm>

// The main window used at random for thousands of steps: typing any text into any entry,
// clicking every button, switching sheets and units. After each step the window must still
// make sense. SOAK_SEED and SOAK_STEPS change the seed and the steps per separator; a
// failure names the seed and the step, so that it can be run again.
class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void randomUse_data();
    void randomUse();
};

namespace {

constexpr quint64 DefaultSteps = 3000;
// A step takes about 3 ms, and 8 to 13 ms under the sanitizers: 50 ms leaves room for a
// slow machine, and a hang still ends.
constexpr quint64 WatchdogMsPerStep = 50;
// QtTest's own default.
constexpr quint64 WatchdogFloorMs = 300'000;

// The offscreen platform warns at every message box that it cannot resize to a hint.
QtMessageHandler defaultMessageHandler = nullptr;
void quietMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text == QLatin1String("This plugin does not support propagateSizeHints()")) return;
    defaultMessageHandler(type, context, text);
}

} // namespace

void SoakTest::initTestCase() {
    defaultMessageHandler = qInstallMessageHandler(quietMessageHandler);
    // QtTest's watchdog would end a long soak as a hang; its limit grows with the steps, as
    // no limit of ctest's applies to this test. Read when the first test function starts.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        const quint64 steps = environmentNumber("SOAK_STEPS", DefaultSteps);
        const quint64 limit = std::max(WatchdogFloorMs, steps * WatchdogMsPerStep);
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(limit));
    }
}

void SoakTest::cleanup() {
    QLocale::setDefault(QLocale::system());
}

void SoakTest::randomUse_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("seedOffset");
    QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates) << 0;
    QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany) << 1;
    QTest::newRow("arabic separator") << QLocale(QLocale::Arabic, QLocale::Egypt) << 2;
}

void SoakTest::randomUse() {
    QFETCH(QLocale, locale);
    QFETCH(int, seedOffset);
    QLocale::setDefault(locale);
    const quint64 base = environmentNumber("SOAK_SEED", 1);
    const quint64 seed = base + static_cast<quint64>(seedOffset);
    const quint64 steps = environmentNumber("SOAK_STEPS", DefaultSteps);
    qInfo("seed %llu (from SOAK_SEED=%llu), %llu steps", seed, base, steps);

    Soak soak(seed, locale.decimalPoint());
    QElapsedTimer clock;
    clock.start();
    soak.run(steps);

    qInfo("%llu steps in %.1f s, decimal separator \"%s\", area shown \"%s\"", soak.stepsTaken(),
          clock.elapsed() / 1000.0, calc::decimalSeparator().c_str(),
          qPrintable(namedChild<QLineEdit>(*Velmora, "AreaText")->text()));
    for (auto it = soak.actions().cbegin(); it != soak.actions().cend(); ++it)
        qInfo("  %6d x %s", it.value(), qPrintable(it.key()));
    int boxes = 0;
    for (auto it = soak.boxesSeen().cbegin(); it != soak.boxesSeen().cend(); ++it) {
        qInfo("  %6d x %s", it.value(), qPrintable(it.key()));
        boxes += it.value();
    }
    qInfo("%d message boxes", boxes);
    QVERIFY2(soak.failures().isEmpty(), qPrintable(soak.failures().join(u'\n')));
}

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
