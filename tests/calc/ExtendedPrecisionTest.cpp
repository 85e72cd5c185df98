#include "calc/ExtendedPrecision.h"

#include "CalcTestSupport.h"
#include "calc/Calculations.h"

#include <QtTest>
#include <cstdint>
#include <limits>
#include <thread>
#include <utility>

using namespace Qt::StringLiterals;

using calc::Entry;
using calc::Field;
using namespace calctest;

namespace {

// x87 control words: precision in bits 8-9, rounding in bits 10-11, exception masks in 0-5.
constexpr std::uint16_t DefaultWord = 0x037F;   // 64-bit, to nearest, all masked
constexpr std::uint16_t DoubleWord = 0x027F;    // 53-bit, as Windows starts its threads
constexpr std::uint16_t SingleWord = 0x007F;    // 24-bit
constexpr std::uint16_t RoundDownWord = 0x077F; // 64-bit, towards minus infinity
constexpr std::uint16_t UnmaskedWord = 0x0272;  // 53-bit; invalid, zero divide, overflow trap

// Force with no rod, so push and pull are the same. In extended precision 3.4 squared times
// 0.785 is stored as the double nearest 9.0746; 75 times that, hundredfold, is the tie
// 68059.5, to even 68060. At 53 bits the area is the double below, the hundredfold just below
// the tie: 680.59.
void enterForce(FakeSheet& sheet, const QString& pressure, const QString& bore) {
    sheet.entries[Entry::ForcePsi] = pressure.toStdString();
    sheet.entries[Entry::BoreForce] = bore.toStdString();
    sheet.entries[Entry::RodForceText] = std::string(1, '0'); // a literal trips gcc's -Wrestrict
}

struct Outcome {
    QString push;
    QString pull;
    QString failure;
    std::uint16_t wordAfter = 0;
};

// One force click under `word`, on this thread.
Outcome forceUnder(std::uint16_t word, const QString& pressure, const QString& bore) {
    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    enterForce(sheet, pressure, bore);
    Outcome outcome;
    calc::setX87ControlWord(word);
    outcome.failure = failureOf([&] { calculator.forceButtonClick(); });
    outcome.wordAfter = calc::x87ControlWord();
    calc::setX87ControlWord(DefaultWord);
    outcome.push = sheet.field(Field::PushForce);
    outcome.pull = sheet.field(Field::PullForce);
    return outcome;
}

// Leaves the overflow flag set, as a masked overflow of any earlier calculation does.
void flagOverflow() {
    volatile long double big = std::numeric_limits<long double>::max();
    big = big * 2;
}

} // namespace

class ExtendedPrecisionTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void foreignControlWord_data();
    void foreignControlWord();
    void threadAtDoublePrecision();
    void wordRestored_data();
    void wordRestored();
    void unmaskedFaultsStayChecks();
};

void ExtendedPrecisionTest::cleanup() {
    calc::setX87ControlWord(DefaultWord);
}

void ExtendedPrecisionTest::foreignControlWord_data() {
    QTest::addColumn<std::uint16_t>("word");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QString>("bore");
    QTest::addColumn<QString>("force");

    auto row = [](const char* name, std::uint16_t word, const char* sep, const char* p,
                  const char* b, const char* force) {
        QTest::newRow(qPrintable(
            rowName(sep, u"%1, p=%2 bore=%3"_s.arg(QLatin1StringView(name), QLatin1StringView(p),
                                                   QLatin1StringView(b)))))
            << word << QString::fromUtf8(sep) << QString::fromUtf8(p) << QString::fromUtf8(b)
            << QString::fromUtf8(force);
    };
    row("53-bit", DoubleWord, ".", "75", "3.4", "680.6");        // 680.59 at 53 bits
    row("53-bit", DoubleWord, ",", "75", "3,4", "680,6");        // 680,59 at 53 bits
    row("53-bit", DoubleWord, ".", "25", "9.4", "1734.06");      // tie 173406.5, even; 1734.07
    row("53-bit", DoubleWord, ",", "100", "7,9", "4899,19");     // above the tie; 4899,18
    row("24-bit", SingleWord, ".", "75", "3.4", "680.6");        // 680.599975585938
    row("round down", RoundDownWord, ".", "75", "3.4", "680.6"); // 680.59
    row("53-bit unmasked", UnmaskedWord, ",", "75", "3,4", "680,6");
}

void ExtendedPrecisionTest::foreignControlWord() {
    QFETCH(std::uint16_t, word);
    QFETCH(QString, separator);
    QFETCH(QString, pressure);
    QFETCH(QString, bore);
    QFETCH(QString, force);

    SeparatorScope scope(separator);
    const Outcome outcome = forceUnder(word, pressure, bore);
    QCOMPARE(outcome.failure, QString());
    QCOMPARE(outcome.push, force);
    QCOMPARE(outcome.pull, force);
    QCOMPARE(outcome.wordAfter, word);
}

void ExtendedPrecisionTest::threadAtDoublePrecision() {
    Outcome outcome;
    std::thread([&] { outcome = forceUnder(DoubleWord, u"75"_s, u"3.4"_s); }).join();
    QCOMPARE(outcome.push, u"680.6"_s);
    QCOMPARE(outcome.pull, u"680.6"_s);
    QCOMPARE(outcome.wordAfter, DoubleWord);
}

// Each click, on each of its ways out, leaves the control word it found.
void ExtendedPrecisionTest::wordRestored_data() {
    QTest::addColumn<std::uint16_t>("word");
    QTest::addColumn<QString>("click");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("failure");

    const std::pair<const char*, std::uint16_t> words[] = {
        {"53-bit", DoubleWord}, {"round down", RoundDownWord}, {"default", DefaultWord}};
    for (const auto& [name, word] : words) {
        auto row = [&](const char* click, const char* entries, const QString& failure) {
            QTest::newRow(qPrintable(u"%1, %2 %3"_s.arg(
                QLatin1StringView(name), QLatin1StringView(click), QLatin1StringView(entries))))
                << word << QString::fromUtf8(click) << QString::fromUtf8(entries) << failure;
        };
        row("bore", "", QString());
        row("force", "", QString());
        row("cv", "", QString());
        row("flow total", "", QString());
        row("reset", "", QString());
        row("pressure drop", "cv=1.2", QString());
        row("cv", "bore=abc", QString());             // caught: information box
        row("pressure drop", "", QString());          // caught: no Cv
        row("cv", "time=0", divisionByZero);          // thrown out of the click
        row("cv", "stroke=1E+300", invalidOperation); // the volume rounds out of range
        row("cv", "stroke=1E+300 cylinders=1E+300", overflow);
        row("pressure drop", "cv=1.2 time=0", divisionByZero);
    }
}

void ExtendedPrecisionTest::wordRestored() {
    QFETCH(std::uint16_t, word);
    QFETCH(QString, click);
    QFETCH(QString, entries);
    QFETCH(QString, failure);

    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    calculator.cvButtonClick(); // a flow for the flow total
    sheet.enterCv(entries);
    const std::map<QString, void (calc::Calculations::*)()> clicks{
        {u"bore"_s, &calc::Calculations::boreButtonClick},
        {u"force"_s, &calc::Calculations::forceButtonClick},
        {u"cv"_s, &calc::Calculations::cvButtonClick},
        {u"flow total"_s, &calc::Calculations::cumFlowClick},
        {u"reset"_s, &calc::Calculations::resetClick},
        {u"pressure drop"_s, &calc::Calculations::psidButtonClick},
    };
    const auto handler = clicks.at(click);

    calc::setX87ControlWord(word);
    const QString failed = failureOf([&] { (calculator.*handler)(); });
    const std::uint16_t after = calc::x87ControlWord();
    calc::setX87ControlWord(DefaultWord);
    QCOMPARE(failed, failure);
    QCOMPARE(after, word);
}

// A DLL may unmask the traps while an earlier condition is still flagged. Neither that one
// nor the click's own overflow may trap, in the click or at the program's next x87
// instruction (forceUnder's own restore), and the overflow is still reported.
void ExtendedPrecisionTest::unmaskedFaultsStayChecks() {
    flagOverflow();
    const Outcome outcome = forceUnder(UnmaskedWord, u"1E+300"_s, u"1E+10"_s);
    QCOMPARE(outcome.failure, overflow);
    QCOMPARE(outcome.push, QString());
    QCOMPARE(outcome.wordAfter, UnmaskedWord);
}

QTEST_GUILESS_MAIN(ExtendedPrecisionTest)
#include "ExtendedPrecisionTest.moc"
