#include "CalcTestSupport.h"
#include "calc/Calculations.h"

#include <QtTest>
#include <map>

using namespace Qt::StringLiterals;

using calc::CalcValue;
using calc::Entry;
using calc::Field;
using namespace calctest;

namespace {
const QString cvRequired =
    QStringLiteral("Please enter numeric values only. The Cv field must have a value.");

} // namespace

class PressureDropTest : public QObject {
    Q_OBJECT

private slots:
    void results_data();
    void results();
    void workedExamples_data();
    void workedExamples();
    void failures_data();
    void failures();
    void emptyCvChangesNothingElse();
    void faultyStrokeTime();
    void leavesCvResultsAlone();
    void pressureOutsideBands_data();
    void pressureOutsideBands();
};

void PressureDropTest::results_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("drop");

    // Named by the entries changed from the start-up ones.
    auto row = [](const char* sep, const char* changes, const char* drop) {
        QTest::newRow(qPrintable(rowName(sep, changes)))
            << QString::fromUtf8(sep) << QString::fromUtf8(changes) << QString::fromUtf8(drop);
    };
    row(".", "cv=0.1", "0.54");
    row(".", "cv=0.034", "4.71"); // the Cv for a 5 psi drop
    row(".", "cv=0.5", "0.02");
    row(".", "cv=0.01", "54.48");
    row(".", "psi=10 cv=0.1", "0.27");   // row 1
    row(".", "psi=9.99 cv=0.1", "0.12"); // row 0
    row(".", "psi=90 temp=68 bore=2.5 stroke=6 time=0.75 cv=0.45", "5.57");
    row(".", "psi=80 temp=70 bore=4 stroke=10 cylinders=2 cv=0.2", "1061.88"); // no digit grouping
    row(".", "psi=100 bore=63 mm stroke=200 time=1.5 cylinders=2 cv=1.2", "925.95");
    row(".", "cv=10", "0.00");             // the drop in exponent form reads back
    row(".", "temp=-500 cv=0.1", "-0.04"); // a negative absolute temperature
    row(",", "cv=0,1", "0,54");
    row(",", "psi=90 temp=68 bore=2,5 stroke=6 time=0,75 cv=0,45", "5,57");
    row(",", "cv=10,0", "0,00");
}

void PressureDropTest::results() {
    QFETCH(QString, separator);
    QFETCH(QString, changes);
    QFETCH(QString, drop);

    SeparatorScope scope(separator);
    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    sheet.enterCv(changes);
    calculator.psidButtonClick();

    QVERIFY(sheet.messages.empty());
    QCOMPARE(sheet.field(Field::PsidEdit), drop);
    QCOMPARE(calculator.state().PsidResult, CalcValue::fromText(drop.toStdString()));
}

void PressureDropTest::workedExamples_data() {
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("value"); // a state value, by its name
    QTest::addColumn<QString>("shown"); // the value shown with 15 digits

    auto row = [](const char* changes, const char* value, const char* shown) {
        QTest::addRow("%s: %s", changes, value)
            << QString::fromUtf8(changes) << QString::fromUtf8(value) << QString::fromUtf8(shown);
    };
    const char* a = "cv=0.1";
    row(a, "CvVolume", "3.14");
    row(a, "CvCompression", "5.69999980926514");
    row(a, "CvFlow", "0.62");
    row(a, "PsidScaledFlow", "0.0275800711743772");
    row(a, "PsidAbsTemperature", "535");
    row(a, "PsidCvRatioSquared", "13.1464724245578");
    row(a, "PsidAbsPressure", "74.7");
    row(a, "PsidDropProduct", "40.6953274401287");
    row(a, "PsidDrop", "0.544783499867854");
    row(a, "PsidResult", "0.54");
    const char* b = "psi=90 temp=68 bore=2.5 stroke=6 time=0.75 cv=0.45";
    row(b, "CvVolume", "29.44");
    row(b, "CvCompression", "7.80000019073486");
    row(b, "CvFlow", "10.63");
    row(b, "PsidScaledFlow", "0.472864768683274");
    row(b, "PsidAbsTemperature", "528");
    row(b, "PsidCvRatioSquared", "0.905630650044382");
    row(b, "PsidAbsPressure", "104.7");
    row(b, "PsidDropProduct", "583.019136967289");
    row(b, "PsidDrop", "5.56847313244784");
    row(b, "PsidResult", "5.57");
}

void PressureDropTest::workedExamples() {
    QFETCH(QString, changes);
    QFETCH(QString, value);

    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    sheet.enterCv(changes);
    calculator.psidButtonClick();

    using State = calc::CalculatorState;
    static const std::map<std::string, CalcValue State::*> values{
        {"CvVolume", &State::CvVolume},
        {"CvCompression", &State::CvCompression},
        {"CvFlow", &State::CvFlow},
        {"PsidScaledFlow", &State::PsidScaledFlow},
        {"PsidAbsTemperature", &State::PsidAbsTemperature},
        {"PsidCvRatioSquared", &State::PsidCvRatioSquared},
        {"PsidAbsPressure", &State::PsidAbsPressure},
        {"PsidDropProduct", &State::PsidDropProduct},
        {"PsidDrop", &State::PsidDrop},
        {"PsidResult", &State::PsidResult},
    };
    const State& s = calculator.state();
    QTEST(q((s.*values.at(value.toStdString())).displayText()), "shown");
    QCOMPARE(s.PsidAbsPressure.kind(), CalcValue::Kind::Currency);
    QCOMPARE(s.PsidResult.kind(), CalcValue::Kind::Text);
    QCOMPARE(s.PsidValveCv.kind(), CalcValue::Kind::Real);
}

void PressureDropTest::failures_data() {
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("failure"); // floating-point message, or "" with a message box
    QTest::addColumn<QString>("message");

    // Named by the entries changed from the start-up ones.
    auto row = [](const char* changes, const QString& failure, const QString& message) {
        QTest::newRow(changes) << QString::fromUtf8(changes) << failure << message;
    };
    row("cv=", u""_s, cvRequired);
    row("cv=0.1 time=x", u""_s, cvRequired);
    row("cv=0", divisionByZero, u""_s);
    row("cv=0 temp=-460", invalidOperation, u""_s);
    row("cv=0.1 time=0", divisionByZero, u""_s);
    row("cv=0.1 stroke=0", divisionByZero, u""_s);          // a flow of 0
    row("cv=0 stroke=0", invalidOperation, u""_s);          // a flow of 0 and a Cv of 0
    row("cv=0.1 stroke=10000000", invalidOperation, u""_s); // volume beyond the rounding step
}

void PressureDropTest::failures() {
    QFETCH(QString, changes);
    QFETCH(QString, failure);
    QFETCH(QString, message);

    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    sheet.markFields(old.toStdString());
    sheet.enterCv(changes);

    QCOMPARE(failureOf([&] { calculator.psidButtonClick(); }), failure);
    QCOMPARE(sheet.lastMessage(), message);
    QCOMPARE(sheet.field(Field::PsidEdit), old);
}

void PressureDropTest::emptyCvChangesNothingElse() {
    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    calculator.cvButtonClick();
    const calc::CalculatorState before = calculator.state();

    sheet.enterCv("psi=80 cv=");
    calculator.psidButtonClick();

    const calc::CalculatorState& s = calculator.state();
    QCOMPARE(s.PsidValveCv, CalcValue::fromText(""));
    QCOMPARE(s.CvPressure, before.CvPressure);
    QCOMPARE(s.CvFlow, before.CvFlow);
    QCOMPARE(s.PsidDrop, CalcValue());
}

void PressureDropTest::faultyStrokeTime() {
    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    calculator.cvButtonClick();
    const calc::CalculatorState before = calculator.state();

    sheet.enterCv("cv=0.45 psi=90 bore=2.5 stroke=6 time=x cylinders=3");
    calculator.psidButtonClick();

    const calc::CalculatorState& s = calculator.state();
    QCOMPARE(sheet.lastMessage(), cvRequired);
    QCOMPARE(s.PsidValveCv, CalcValue::fromReal(0.45));
    QCOMPARE(s.CvPressure, CalcValue::fromReal(90));
    QCOMPARE(s.CvStroke, CalcValue::fromReal(6));
    QCOMPARE(s.CvTime, CalcValue::fromText("x"));
    QCOMPARE(s.CvCylinders, before.CvCylinders);
    QCOMPARE(s.CvVolume, before.CvVolume);
    QCOMPARE(s.CvCompression, before.CvCompression);
    QCOMPARE(s.CvFlow, before.CvFlow);
}

void PressureDropTest::leavesCvResultsAlone() {
    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    calculator.cvButtonClick();
    const calc::CalculatorState before = calculator.state();
    sheet.markFields(old.toStdString());

    sheet.enterCv("psi=90 temp=68 bore=2.5 stroke=6 time=0.75 cv=0.45 drop=x");
    calculator.psidButtonClick();

    QVERIFY(sheet.messages.empty());
    QCOMPARE(sheet.field(Field::PsidEdit), QStringLiteral("5.57"));
    for (Field f : {Field::VolumeText, Field::CfmText, Field::UserDropText, Field::CumCfmText})
        QCOMPARE(sheet.field(f), old);
    const calc::CalculatorState& s = calculator.state();
    QCOMPARE(s.CvAllowedDrop, before.CvAllowedDrop);
    QCOMPARE(s.CvFactor, before.CvFactor);
    QCOMPARE(s.CvFlow, CalcValue::fromReal(10.63L));
}

void PressureDropTest::pressureOutsideBands_data() {
    QTest::addColumn<bool>("afterCv");
    QTest::addColumn<QString>("pressure");

    QTest::newRow("150 psi as the first click") << false << "150";
    QTest::newRow("150 psi after a Cv click at 60 psi") << true << "150";
    QTest::newRow("-14.7 psi after a Cv click at 60 psi") << true << "-14.7";
}

void PressureDropTest::pressureOutsideBands() {
    QFETCH(bool, afterCv);
    QFETCH(QString, pressure);

    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    if (afterCv) calculator.cvButtonClick();
    const calc::CalculatorState before = calculator.state();
    sheet.markFields(old.toStdString());

    sheet.enterCv(u"cv=0.1 bore=1 psi="_s + pressure);
    calculator.psidButtonClick();

    QCOMPARE(sheet.messages.size(), std::size_t(1));
    QCOMPARE(sheet.lastMessage(), outOfBands);
    QCOMPARE(sheet.field(Field::PsidEdit), old);
    QCOMPARE(sheet.field(Field::VolumeText), old);
    const calc::CalculatorState& s = calculator.state();
    QCOMPARE(s.CvVolume, CalcValue::fromReal(0.78L));
    QCOMPARE(s.CvCompression, before.CvCompression);
    QCOMPARE(s.CvFlow, before.CvFlow);
    QCOMPARE(s.PsidScaledFlow, CalcValue());
}

QTEST_APPLESS_MAIN(PressureDropTest)
#include "PressureDropTest.moc"
