#include "CalcTestSupport.h"
#include "calc/Calculations.h"

#include <QtTest>

using namespace Qt::StringLiterals;

using calc::CalcValue;
using calc::Entry;
using calc::Field;
using namespace calctest;

namespace {

// Entries in the order the calculation reads them.
const Entry inputs[] = {Entry::Psi2Text,   Entry::TempText, Entry::BoreText,
                        Entry::StrokeText, Entry::TimeText, Entry::NumCylText};

} // namespace

class CvCalculationTest : public QObject {
    Q_OBJECT

private slots:
    void results_data();
    void results();
    void failures_data();
    void failures();
    void stateAfterSuccess();
    void faultyEntryKeepsLaterState_data();
    void faultyEntryKeepsLaterState();
    void faultyDropKeepsFlow();
    void pressureOutsideBandsFirstClick();
    void pressureOutsideBandsAfterSuccess_data();
    void pressureOutsideBandsAfterSuccess();
    void zeroTimeKeepsFlow();
};

void CvCalculationTest::results_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("cv");

    // Named by the entries changed from the start-up ones; the separator comes last.
    auto row = [](const char* changes, const char* volume, const char* flow, const char* cv,
                  const char* sep = ".") {
        const QString name = rowName(sep, *changes ? changes : "start-up entries");
        QTest::newRow(qPrintable(name))
            << QString::fromUtf8(sep) << QString::fromUtf8(changes) << QString::fromUtf8(volume)
            << QString::fromUtf8(flow) << QString::fromUtf8(cv);
    };
    row("", "3.14", "0.62", "0.034"); // 60 psi takes row 6
    row("bore=50 mm", "3.04", "0.6", "0.033");
    row("psi=59.99", "3.14", "0.56", "0.031"); // row 5
    row("psi=10", "3.14", "0.25", "0.026");    // row 1
    row("psi=9.99", "3.14", "0.17", "0.018");  // row 0
    row("psi=0", "3.14", "0.17", "0.025");     // row 0
    row("psi=120", "3.14", "1", "0.04");       // row 11
    row("bore=1", "0.78", "0.15", "0.008");    // volume 0.785, tie to even
    row("bore=1.75", "2.4", "0.47", "0.026");  // the 32-bit 5.7 keeps the flow below 0.475
    // The 32-bit 1.6 lifts the flow above 0.785.
    row("psi=5 bore=1.5 stroke=24 time=3", "42.39", "0.79", "0.095");
    row("time=0.33333", "3.14", "1.86", "0.103"); // time x 28.8 is Currency 9.5999
    row("drop=0", "3.14", "0.62", "2.334");       // a drop of 0 becomes 0.001 psi
    row("psi=80 temp=68 bore=4 stroke=10 time=0.5 cylinders=2 drop=2", "251.2", "123.86", "9.298");
    row("", "3,14", "0,62", "0,034", ",");
    row("bore=1,75", "2,4", "0,47", "0,026", ",");
    row("time=0,33333", "3,14", "1,86", "0,103", ",");
    row("drop=0,0", "3,14", "0,62", "2,334", ",");
}

void CvCalculationTest::results() {
    QFETCH(QString, separator);
    QFETCH(QString, changes);

    SeparatorScope scope(separator);
    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    sheet.enterCv(changes);
    calculator.cvButtonClick();

    QVERIFY(sheet.messages.empty());
    QTEST(sheet.field(Field::VolumeText), "volume");
    QTEST(sheet.field(Field::CfmText), "flow");
    QTEST(sheet.field(Field::UserDropText), "cv");
}

void CvCalculationTest::failures_data() {
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("failure"); // floating-point message, or "" with a message box
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("flow");

    // Named by the entries changed from the start-up ones.
    auto row = [](const char* changes, const QString& failure, const QString& message,
                  const QString& volume, const QString& flow) {
        QTest::newRow(changes) << QString::fromUtf8(changes) << failure << message << volume
                               << flow;
    };
    for (const char* changes : {"psi=", "temp=", "bore=", "stroke=", "time=", "cylinders="})
        row(changes, u""_s, numericOnly, old, old);
    row("psi=60psi", u""_s, numericOnly, old, old);
    row("drop=", u""_s, numericOnly, u"3.14"_s, u"0.62"_s);
    row("drop=5a", u""_s, numericOnly, u"3.14"_s, u"0.62"_s);
    row("time=0", divisionByZero, u""_s, u"3.14"_s, old);
    row("time=0.0000017", divisionByZero, u""_s, u"3.14"_s, old); // time x 28.8 rounds to 0
    row("time=0 bore=0", invalidOperation, u""_s, u"0"_s, old);
    row("drop=74.7", divisionByZero, u""_s, u"3.14"_s, u"0.62"_s);  // the pressure + 14.7
    row("drop=100", invalidOperation, u""_s, u"3.14"_s, u"0.62"_s); // above the pressure + 14.7
    row("drop=-5", invalidOperation, u""_s, u"3.14"_s, u"0.62"_s);
    row("temp=-500", invalidOperation, u""_s, u"3.14"_s, u"0.62"_s); // below -460 F
    row("stroke=10000000", invalidOperation, u""_s, old, old); // volume beyond the rounding step
    // The flow beyond the rounding step.
    row("stroke=1000000 cylinders=5 time=0.0001", invalidOperation, u""_s, u"15700000"_s, old);
}

void CvCalculationTest::failures() {
    QFETCH(QString, changes);
    QFETCH(QString, failure);
    QFETCH(QString, message);

    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    sheet.markFields(old.toStdString());
    sheet.enterCv(changes);

    QCOMPARE(failureOf([&] { calculator.cvButtonClick(); }), failure);
    QCOMPARE(sheet.lastMessage(), message);
    QTEST(sheet.field(Field::VolumeText), "volume");
    QTEST(sheet.field(Field::CfmText), "flow");
    QCOMPARE(sheet.field(Field::UserDropText), old);
}

void CvCalculationTest::stateAfterSuccess() {
    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    sheet.enterCv("bore=50 mm drop=0");
    calculator.cvButtonClick();

    const calc::CalculatorState& s = calculator.state();
    QCOMPARE(s.CvPressure, CalcValue::fromReal(60));
    QCOMPARE(s.CvTemperature, CalcValue::fromReal(75));
    QCOMPARE(s.CvBore, CalcValue::fromReal(1.968503937007874)); // 50 / 25.4
    QCOMPARE(s.CvStroke, CalcValue::fromReal(1));
    QCOMPARE(s.CvTime, CalcValue::fromReal(1));
    QCOMPARE(s.CvCylinders, CalcValue::fromReal(1));
    QCOMPARE(s.CvCompression, CalcValue::fromReal(5.7f)); // the float, widened
    QVERIFY(s.CvCompression != CalcValue::fromReal(5.7));
    QCOMPARE(s.CvVolume, CalcValue::fromReal(3.04L));
    QCOMPARE(s.CvFlow, CalcValue::fromReal(0.6L));
    QCOMPARE(s.CvAllowedDrop, CalcValue::fromReal(0.001L));
    QCOMPARE(s.CvFactor.kind(), CalcValue::Kind::Real);
}

void CvCalculationTest::faultyEntryKeepsLaterState_data() {
    QTest::addColumn<int>("faulty");
    for (int i = 0; i < 6; ++i)
        QTest::addRow("entry %d", i) << i;
}

void CvCalculationTest::faultyEntryKeepsLaterState() {
    QFETCH(int, faulty);

    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    calculator.cvButtonClick();
    const calc::CalculatorState before = calculator.state();

    sheet.enterCv("psi=80 temp=68 bore=4 stroke=10 time=0.5 cylinders=2");
    const std::string faultyText = "x";
    sheet.entries[inputs[faulty]] = faultyText;
    sheet.markFields(old.toStdString());
    calculator.cvButtonClick();

    const calc::CalculatorState& s = calculator.state();
    const CalcValue calc::CalculatorState::*values[] = {
        &calc::CalculatorState::CvPressure, &calc::CalculatorState::CvTemperature,
        &calc::CalculatorState::CvBore,     &calc::CalculatorState::CvStroke,
        &calc::CalculatorState::CvTime,     &calc::CalculatorState::CvCylinders,
    };
    const double entered[] = {80, 68, 4, 10, 0.5, 2};
    for (int i = 0; i < 6; ++i) {
        if (i < faulty)
            QCOMPARE(s.*values[i], CalcValue::fromReal(entered[i]));
        else if (i == faulty)
            QCOMPARE(s.*values[i], CalcValue::fromText("x"));
        else
            QCOMPARE(s.*values[i], before.*values[i]);
    }
    QCOMPARE(s.CvVolume, before.CvVolume);
    QCOMPARE(s.CvFlow, before.CvFlow);
    QCOMPARE(sheet.lastMessage(), numericOnly);
    QCOMPARE(sheet.field(Field::CfmText), old);
}

void CvCalculationTest::faultyDropKeepsFlow() {
    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    sheet.enterCv("psi=80 drop=");
    calculator.cvButtonClick();

    const calc::CalculatorState& s = calculator.state();
    QCOMPARE(s.CvCompression, CalcValue::fromReal(7.1f));
    QCOMPARE(s.CvVolume, CalcValue::fromReal(3.14L));
    QCOMPARE(s.CvFlow, CalcValue::fromReal(0.77));
    QCOMPARE(sheet.field(Field::CfmText), QStringLiteral("0.77"));
    QCOMPARE(s.CvAllowedDrop, CalcValue::fromText(""));
    QCOMPARE(s.CvFactor, CalcValue());
}

void CvCalculationTest::pressureOutsideBandsFirstClick() {
    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    sheet.enterCv("psi=150");
    calculator.cvButtonClick();

    QCOMPARE(sheet.messages.size(), std::size_t(1));
    QCOMPARE(sheet.lastMessage(), outOfBands);
    QCOMPARE(sheet.field(Field::VolumeText), QStringLiteral("3.14"));
    QCOMPARE(sheet.field(Field::CfmText), QStringLiteral("0"));
    QCOMPARE(sheet.field(Field::UserDropText), QString());
    QCOMPARE(calculator.state().CvCompression, CalcValue());
    QCOMPARE(calculator.state().CvFlow, CalcValue());
}

void CvCalculationTest::pressureOutsideBandsAfterSuccess_data() {
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("volume");

    auto row = [](const char* changes, const char* volume) {
        QTest::newRow(changes) << QString::fromUtf8(changes) << QString::fromUtf8(volume);
    };
    row("psi=150", "3.14");
    row("psi=120.0000001", "3.14");
    row("psi=-0.01 bore=1", "0.78");
}

void CvCalculationTest::pressureOutsideBandsAfterSuccess() {
    QFETCH(QString, changes);

    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    calculator.cvButtonClick();
    const calc::CalculatorState before = calculator.state();

    sheet.enterCv(changes);
    calculator.cvButtonClick();

    QCOMPARE(sheet.lastMessage(), outOfBands);
    QTEST(sheet.field(Field::VolumeText), "volume");
    QCOMPARE(sheet.field(Field::CfmText), QStringLiteral("0.62"));
    QCOMPARE(sheet.field(Field::UserDropText), QStringLiteral("0.034"));
    const calc::CalculatorState& s = calculator.state();
    QCOMPARE(s.CvCompression, before.CvCompression);
    QCOMPARE(s.CvFlow, before.CvFlow);
    QCOMPARE(s.CvFactor, before.CvFactor);
}

void CvCalculationTest::zeroTimeKeepsFlow() {
    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    calculator.cvButtonClick();
    sheet.enterCv("time=0 bore=1");
    QCOMPARE(failureOf([&] { calculator.cvButtonClick(); }), divisionByZero);
    QCOMPARE(calculator.state().CvVolume, CalcValue::fromReal(0.78L));
    QCOMPARE(calculator.state().CvFlow, CalcValue::fromReal(0.62L));
}

QTEST_APPLESS_MAIN(CvCalculationTest)
#include "CvCalculationTest.moc"
