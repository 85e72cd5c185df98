#include "support/ModalCatcher.h"
#include "support/RunningProgram.h"

#include <QtTest>
#include <windows.h>

using namespace Qt::StringLiterals;

// On Windows the decimal separator comes from the user's regional settings, as Windows itself
// reports them; the program is left to find it on its own. scripts/test-windows runs this
// once with a point and once with a comma.
class RegionalSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void numbersUseTheRegionalDecimalSeparator();
};

void RegionalSettingsTest::numbersUseTheRegionalDecimalSeparator() {
    wchar_t reported[4] = {};
    QVERIFY(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, reported, 4) > 0);
    const QString separator = QString::fromWCharArray(reported);
    QVERIFY2(separator == u"."_s || separator == u","_s, qPrintable(separator));
    const bool comma = separator == u","_s;

    RunningProgram program;
    ModalCatcher boxes;
    QCOMPARE(program.text("RodForceText"), comma ? u"0,625"_s : u"0.625"_s);
    program.click("ForceButton");
    QCOMPARE(program.text("PushForce"), comma ? u"188,4"_s : u"188.4"_s);
    program.type("ForcePsi", "5");
    program.type("BoreForce", "1");
    program.type("RodForceText", comma ? "0,625" : "0.625");
    program.click("ForceButton");
    QVERIFY(boxes.boxes().isEmpty());
    QCOMPARE(program.text("PushForce"), comma ? u"3,92"_s : u"3.92"_s);
    QCOMPARE(program.text("PullForce"), comma ? u"2,39"_s : u"2.39"_s);
}

QTEST_MAIN(RegionalSettingsTest)
#include "RegionalSettingsTest.moc"
