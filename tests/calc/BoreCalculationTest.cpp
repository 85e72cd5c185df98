#include "CalcTestSupport.h"
#include "calc/Calculations.h"

#include <QtTest>

using namespace Qt::StringLiterals;

using calc::CalcValue;
using calc::Entry;
using calc::Field;
using namespace calctest;

namespace {

void enter(FakeSheet& sheet, const QString& pressure, const QString& force, const QString& safety) {
    sheet.entries[Entry::PsiText] = pressure.toStdString();
    sheet.entries[Entry::ForceText] = force.toStdString();
    sheet.entries[Entry::SafetyText] = safety.toStdString();
}
} // namespace

class BoreCalculationTest : public QObject {
    Q_OBJECT

private slots:
    void results_data();
    void results();
    void failures_data();
    void failures();
    void stateAfterSuccess();
    void stateAfterConversionFailure();
    void rangeFailureKeepsUnroundedArea();
};

void BoreCalculationTest::results_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QString>("force");
    QTest::addColumn<QString>("safety");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("inches");
    QTest::addColumn<QString>("millimetres");

    auto row = [](const char* sep, const char* p, const char* f, const char* s, const char* area,
                  const char* inches, const char* mm) {
        const QString name =
            rowName(sep, u"p=%1 f=%2 s=%3"_s.arg(QLatin1StringView(p), QLatin1StringView(f),
                                                 QLatin1StringView(s)));
        QTest::newRow(qPrintable(name))
            << QString::fromUtf8(sep) << QString::fromUtf8(p) << QString::fromUtf8(f)
            << QString::fromUtf8(s) << QString::fromUtf8(area) << QString::fromUtf8(inches)
            << QString::fromUtf8(mm);
    };
    row(".", "60", "100", "1.5", "2.5", "1.78", "45");      // the start-up entries
    row(".", "80", "1000", "2", "25", "5.64", "143");       // a whole area
    row(".", "90", "250", "1.25", "3.47", "2.1", "53");     // a bore without a trailing zero
    row(".", "6", "100", "1", "16.67", "4.61", "117");      // area 16.666...
    row(".", "800", "100", "1", "0.12", "0.39", "10");      // area 0.125, tie to even
    row(".", "100", "2940", "1.5", "44.1", "7.5", "190");   // 190.5 mm, tie to even (down)
    row(".", "100", "12266", "1", "122.66", "12.5", "318"); // 317.5 mm, tie to even (up)
    row(".", "60", "0", "1.5", "0", "0", "0");
    row(".", "100", "0.4", "1", "0", "0", "0"); // area 0.004 rounds to 0
    row(".", "-200", "1", "1", "0", "0", "0");  // area -0.005, tie to even 0
    row(",", "60", "100", "1,5", "2,5", "1,78", "45");
    row(",", "90", "250", "1,25", "3,47", "2,1", "53");
    row(",", "6", "100,0", "1", "16,67", "4,61", "117");
}

void BoreCalculationTest::results() {
    QFETCH(QString, separator);
    QFETCH(QString, pressure);
    QFETCH(QString, force);
    QFETCH(QString, safety);

    SeparatorScope scope(separator);
    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    enter(sheet, pressure, force, safety);
    calculator.boreButtonClick();

    QVERIFY(sheet.messages.empty());
    QTEST(sheet.field(Field::AreaText), "area");
    QTEST(sheet.field(Field::BoreInchText), "inches");
    QTEST(sheet.field(Field::BoreMMText), "millimetres");
}

void BoreCalculationTest::failures_data() {
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QString>("force");
    QTest::addColumn<QString>("safety");
    QTest::addColumn<QString>("failure"); // floating-point message, or "" with a message box
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("inches");

    auto row = [](const char* name, const QString& p, const QString& f, const QString& s,
                  const QString& failure, const QString& message, const QString& area,
                  const QString& inches) {
        QTest::newRow(name) << p << f << s << failure << message << area << inches;
    };
    const QString huge = u"1"_s + QString(200, u'0');
    row("pressure 0", u"0"_s, u"100"_s, u"1.5"_s, divisionByZero, u""_s, old, old);
    row("pressure and force 0", u"0"_s, u"0"_s, u"1.5"_s, invalidOperation, u""_s, old, old);
    row("negative area", u"-60"_s, u"100"_s, u"1.5"_s, invalidOperation, u""_s, u"-2.5"_s, old);
    row("area beyond the rounding step", u"1"_s, u"21474837"_s, u"1"_s, invalidOperation, u""_s,
        old, old);
    row("force x safety beyond a double", u"1"_s, huge, huge, overflow, u""_s, old, old);
    row("empty safety", u"60"_s, u"100"_s, u""_s, u""_s, numericOnly, old, old);
    row("pressure with unit", u"60 psi"_s, u"100"_s, u"1.5"_s, u""_s, numericOnly, old, old);
}

void BoreCalculationTest::failures() {
    QFETCH(QString, pressure);
    QFETCH(QString, force);
    QFETCH(QString, safety);
    QFETCH(QString, failure);
    QFETCH(QString, message);

    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    sheet.markFields(old.toStdString());
    enter(sheet, pressure, force, safety);

    QCOMPARE(failureOf([&] { calculator.boreButtonClick(); }), failure);
    QCOMPARE(sheet.lastMessage(), message);
    QTEST(sheet.field(Field::AreaText), "area");
    QTEST(sheet.field(Field::BoreInchText), "inches");
    QCOMPARE(sheet.field(Field::BoreMMText), old);
}

void BoreCalculationTest::stateAfterSuccess() {
    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    calculator.boreButtonClick();

    const calc::CalculatorState& s = calculator.state();
    QCOMPARE(s.BorePressure, CalcValue::fromReal(60));
    QCOMPARE(s.BoreLoad, CalcValue::fromReal(150)); // force times safety factor
    QCOMPARE(s.BoreSafety, CalcValue::fromReal(1.5));
    QCOMPARE(s.BoreArea, CalcValue::fromReal(2.5));
    QCOMPARE(s.BoreInches.kind(), CalcValue::Kind::Real);
    QCOMPARE(q(s.BoreInches.displayText()), QStringLiteral("1.78"));
    QCOMPARE(s.BoreMillimeters, CalcValue::fromReal(45));
}

void BoreCalculationTest::stateAfterConversionFailure() {
    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    sheet.entries[Entry::ForceText] = "abc";
    calculator.boreButtonClick();

    const calc::CalculatorState& s = calculator.state();
    QCOMPARE(s.BorePressure, CalcValue::fromReal(60));
    QCOMPARE(s.BoreLoad, CalcValue::fromText("abc"));
    QCOMPARE(s.BoreSafety, CalcValue());
    QCOMPARE(s.BoreArea, CalcValue());
    QCOMPARE(sheet.messages.size(), std::size_t(1));
}

void BoreCalculationTest::rangeFailureKeepsUnroundedArea() {
    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    enter(sheet, u"3"_s, u"64424510"_s, u"1"_s);
    QCOMPARE(failureOf([&] { calculator.boreButtonClick(); }), invalidOperation);
    // 64424510 / 3, not rounded to 2 decimals
    QCOMPARE(calculator.state().BoreArea, CalcValue::fromReal(21474836.666666668));
}

QTEST_APPLESS_MAIN(BoreCalculationTest)
#include "BoreCalculationTest.moc"
