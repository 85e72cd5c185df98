#include "CalcTestSupport.h"
#include "calc/Calculations.h"

#include <QtTest>
#include <cmath>

using namespace Qt::StringLiterals;

using calc::CalcValue;
using calc::Entry;
using calc::Field;
using namespace calctest;

namespace {
const QString noFlow =
    QStringLiteral("Please enter numeric values only. Zero is not a valid entry.");
} // namespace

class FlowTotalTest : public QObject {
    Q_OBJECT

private slots:
    void sequences_data();
    void sequences();
    void pressBeforeAnyFlow();
    void kindsOfTheTotal();
};

void FlowTotalTest::sequences_data() {
    QTest::addColumn<QString>("separator");
    // "cv" clicks "Get Cv Factor", "cv stroke=x" does so after setting entries, "+" presses
    // "Total System SCFM", "reset" presses "Reset Total SCFM".
    QTest::addColumn<QStringList>("actions");
    // The total field after each "+" and "reset".
    QTest::addColumn<QStringList>("totals");

    // Named by the actions, written one after the other with "; " between them.
    auto row = [](const char* sep, const char* actions, const char* totals) {
        QTest::newRow(qPrintable(rowName(sep, actions)))
            << QString::fromUtf8(sep) << QString::fromUtf8(actions).split(u"; "_s)
            << QString::fromUtf8(totals).split(u' ');
    };
    row(".", "cv; +; +; +", "0.62 1.24 1.86");
    row(".", "cv; +; +; +; reset; +", "0.62 1.24 1.86 0 0.62");
    row(",", "cv; +; +; +; reset; +", "0,62 1,24 1,86 0 0,62");
    row(".", "cv; +; cv psi=80 drop=x; +", "0.62 1.39");   // a faulty drop still replaces the flow
    row(".", "cv; +; cv psi=80 stroke=x; +", "0.62 1.24"); // a faulty stroke keeps the flow
    row(".", "cv; +; +; cv time=-2; +", "0.62 1.24 0.93"); // a negative flow lowers the total
    row(".", "cv; +; cv psi=150; +", "0.62 1.24");         // outside the bands: the flow stays
    // The pressure drop replaces the flow too.
    row(".", "cv; +; psid psi=90 temp=68 bore=2.5 stroke=6 time=0.75; +", "0.62 11.25");
}

void FlowTotalTest::sequences() {
    QFETCH(QString, separator);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, totals);

    SeparatorScope scope(separator);
    FakeSheet sheet;
    sheet.enterCv("cv=1");
    calc::Calculations calculator(sheet);
    QStringList shown;
    for (const QString& action : actions) {
        const QString verb = action.section(u' ', 0, 0);
        sheet.enterCv(action.section(u' ', 1));
        if (verb == u"cv"_s)
            calculator.cvButtonClick();
        else if (verb == u"psid"_s)
            calculator.psidButtonClick();
        else if (verb == u"reset"_s)
            calculator.resetClick();
        else
            calculator.cumFlowClick();
        if (verb == u"+"_s || verb == u"reset"_s) shown << sheet.field(Field::CumCfmText);
    }
    QCOMPARE(shown, totals);
}

void FlowTotalTest::pressBeforeAnyFlow() {
    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    calculator.cumFlowClick();
    QCOMPARE(sheet.lastMessage(), noFlow);
    QCOMPARE(sheet.field(Field::CumCfmText), QStringLiteral("0"));
    QCOMPARE(calculator.state().FlowTotal, CalcValue::fromReal(0));

    calculator.resetClick();
    calculator.cumFlowClick();
    QCOMPARE(sheet.messages.size(), std::size_t(2));
    QCOMPARE(sheet.lastMessage(), noFlow);
    QCOMPARE(calculator.state().FlowTotal, CalcValue::fromReal(0));

    // A Cv click that stops at its first entry leaves no flow either.
    sheet.entries[Entry::Psi2Text] = "";
    calculator.cvButtonClick();
    calculator.cumFlowClick();
    QCOMPARE(sheet.lastMessage(), noFlow);
}

void FlowTotalTest::kindsOfTheTotal() {
    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    QCOMPARE(calculator.state().FlowTotal, CalcValue());
    calculator.cvButtonClick();
    calculator.cumFlowClick();
    calculator.cumFlowClick();
    calculator.cumFlowClick();
    // Not rounded to 2 decimals: the sum is the double just below 1.86.
    QCOMPARE(calculator.state().FlowTotal, CalcValue::fromReal(std::nextafter(1.86, 0.0)));
    QCOMPARE(sheet.field(Field::CumCfmText), QStringLiteral("1.86"));
    calculator.resetClick();
    QCOMPARE(calculator.state().FlowTotal, CalcValue::fromInteger(0));
    QVERIFY(sheet.messages.empty());
}

QTEST_APPLESS_MAIN(FlowTotalTest)
#include "FlowTotalTest.moc"
