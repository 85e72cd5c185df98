#include "CalcTestSupport.h"
#include "calc/Calculations.h"

#include <QtTest>

using namespace Qt::StringLiterals;

using calc::CalcValue;
using calc::Entry;
using calc::Field;
using namespace calctest;

namespace {

void enter(FakeSheet& sheet, const QString& pressure, const QString& bore, const QString& rod,
           bool millimetres) {
    sheet.entries[Entry::ForcePsi] = pressure.toStdString();
    sheet.entries[Entry::BoreForce] = bore.toStdString();
    sheet.entries[Entry::RodForceText] = rod.toStdString();
    sheet.forceMillimetres = millimetres;
}
} // namespace

class ForceCalculationTest : public QObject {
    Q_OBJECT

private slots:
    void results_data();
    void results();
    void failures_data();
    void failures();
    void stateInMillimetres();
    void stateAfterConversionFailure();
};

void ForceCalculationTest::results_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QString>("bore");
    QTest::addColumn<QString>("rod");
    QTest::addColumn<bool>("millimetres");
    QTest::addColumn<QString>("push");
    QTest::addColumn<QString>("pull");

    auto row = [](const char* sep, const char* p, const char* b, const char* r, bool mm,
                  const char* push, const char* pull) {
        const QString name =
            rowName(sep, u"p=%1 b=%2 r=%3%4"_s.arg(QLatin1StringView(p), QLatin1StringView(b),
                                                   QLatin1StringView(r), mm ? u" mm"_s : u""_s));
        QTest::newRow(qPrintable(name))
            << QString::fromUtf8(sep) << QString::fromUtf8(p) << QString::fromUtf8(b)
            << QString::fromUtf8(r) << mm << QString::fromUtf8(push) << QString::fromUtf8(pull);
    };
    row(".", "60", "2", "0.625", false, "188.4", "170"); // the start-up entries
    row(".", "80", "4", "1", false, "1004.8", "942");
    row(".", "100", "3.25", "1", false, "829.16", "750.66");
    row(".", "90", "8", "1.375", false, "4521.6", "4388.03");
    row(".", "5", "1", "0.625", false, "3.92", "2.39");      // push 392.5 after the store, to even
    row(".", "20", "2.5", "0.625", false, "98.12", "91.99"); // push 98.125, an exact tie
    row(".", "3", "1", "0.25", false, "2.36", "2.21");       // push 2.355, a tie (up)
    row(".", "100", "1", "0", false, "78.5", "78.5");        // no rod
    row(".", "60", "1", "2", false, "47.1", "-141.3");       // a rod larger than the bore
    row(".", "0", "2", "0.625", false, "0", "0");
    row(".", "-60", "2", "0.625", false, "-188.4", "-170");
    row(".", "87", "50", "20", true, "264.64", "222.3");
    row(".", "100", "63", "20", true, "482.93", "434.26");
    row(".", "80", "32", "12", true, "99.68", "85.66");
    // The exact push 415.265 stays a tie with the extended 0.785; the double 0.785 would lift
    // it above the half.
    row(".", "16", "5.75", "0", false, "415.26", "415.26");
    row(".", "25", "9.4", "0", false, "1734.06", "1734.06"); // the area is rounded once
    row(".", "60", "2", "0.625", true, "0.29", "0.26");      // the start-up entries as mm
    row(",", "60", "2", "0,625", false, "188,4", "170");
    row(",", "100", "3,25", "1", false, "829,16", "750,66");
    row(",", "87", "50", "20", true, "264,64", "222,3");
}

void ForceCalculationTest::results() {
    QFETCH(QString, separator);
    QFETCH(QString, pressure);
    QFETCH(QString, bore);
    QFETCH(QString, rod);
    QFETCH(bool, millimetres);

    SeparatorScope scope(separator);
    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    sheet.markFields("typed by the user");
    enter(sheet, pressure, bore, rod, millimetres);
    calculator.forceButtonClick();

    QVERIFY(sheet.messages.empty());
    QTEST(sheet.field(Field::PushForce), "push");
    QTEST(sheet.field(Field::PullForce), "pull");
}

void ForceCalculationTest::failures_data() {
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QString>("bore");
    QTest::addColumn<QString>("rod");
    QTest::addColumn<QString>("failure"); // floating-point message, or "" with a message box
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("push");

    auto row = [](const char* name, const QString& p, const QString& b, const QString& r,
                  const QString& failure, const QString& message, const QString& push) {
        QTest::newRow(name) << p << b << r << failure << message << push;
    };
    const QString huge = u"1"_s + QString(200, u'0');
    row("push beyond the rounding step", u"1"_s, u"10000"_s, u"0.625"_s, invalidOperation, u""_s,
        old);
    row("pull beyond the rounding step", u"60"_s, u"2"_s, u"10000"_s, invalidOperation, u""_s,
        u"188.4"_s);
    row("area beyond a double", u"60"_s, huge, u"1"_s, overflow, u""_s, old);
    row("empty rod", u"60"_s, u"2"_s, u""_s, u""_s, numericOnly, old);
    row("letters in the bore", u"60"_s, u"2 in"_s, u"1"_s, u""_s, numericOnly, old);
}

void ForceCalculationTest::failures() {
    QFETCH(QString, pressure);
    QFETCH(QString, bore);
    QFETCH(QString, rod);
    QFETCH(QString, failure);
    QFETCH(QString, message);

    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    sheet.markFields(old.toStdString());
    enter(sheet, pressure, bore, rod, false);

    QCOMPARE(failureOf([&] { calculator.forceButtonClick(); }), failure);
    QCOMPARE(sheet.lastMessage(), message);
    QTEST(sheet.field(Field::PushForce), "push");
    QCOMPARE(sheet.field(Field::PullForce), old);
}

void ForceCalculationTest::stateInMillimetres() {
    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    enter(sheet, u"87"_s, u"50"_s, u"20"_s, true);
    calculator.forceButtonClick();

    const calc::CalculatorState& s = calculator.state();
    QCOMPARE(s.ForcePressure, CalcValue::fromReal(87));
    QCOMPARE(s.ForceBoreSize, CalcValue::fromReal(50));                // kept as typed
    QCOMPARE(s.ForceRodSize, CalcValue::fromReal(0.7874015748031497)); // 20 / 25.4
    QCOMPARE(s.ForcePistonArea.kind(), CalcValue::Kind::Real);
    QCOMPARE(s.ForcePistonArea, CalcValue::fromReal(3.0418810837621675));
    QCOMPARE(s.ForceRodArea, CalcValue::fromReal(0.48670097340194685));
    QCOMPARE(s.ForceNetArea, CalcValue::fromReal(2.5551801103602205));
    QCOMPARE(q(s.ForcePush.displayText()), QStringLiteral("264.64"));
    QCOMPARE(q(s.ForcePull.displayText()), QStringLiteral("222.3"));
}

void ForceCalculationTest::stateAfterConversionFailure() {
    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    sheet.entries[Entry::RodForceText] = "";
    calculator.forceButtonClick();

    const calc::CalculatorState& s = calculator.state();
    QCOMPARE(s.ForcePressure, CalcValue::fromReal(60));
    QCOMPARE(s.ForceBoreSize, CalcValue::fromReal(2));
    QCOMPARE(s.ForceRodSize, CalcValue::fromText(""));
    QCOMPARE(s.ForcePistonArea, CalcValue());
}

QTEST_APPLESS_MAIN(ForceCalculationTest)
#include "ForceCalculationTest.moc"
