#include "SheetRows.h"
#include "support/ModalCatcher.h"
#include "support/RunningProgram.h"

#include <QClipboard>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// The calculator sheets driven as a user does: typing into the entries, clicking the
// buttons, reading the result fields and the boxes that open.
class SheetsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Qt Test calls a slot ending in _data first and then runs the slot without that ending once
    // for each row it added.
    void initialNumbersUseTheUsersSeparator_data();
    void initialNumbersUseTheUsersSeparator();

    void boreSheetShowsItsResults_data();
    void boreSheetShowsItsResults();
    void boreSheetFailures();

    void forceSheetShowsItsResults_data();
    void forceSheetShowsItsResults();
    void forceSheetKeepsResultsUntilClicked();

    void cvSheetShowsItsResults_data();
    void cvSheetShowsItsResults();
    void cvSheetStrokeTimeZeroIsReported();
    void cvSheetBadDropShowsVolumeAndFlowFirst();
    void cvSheetRefusesPressuresOutsideTheBands();

    void flowTotalAddsRepeatsAndResets();

    void pressureDropControlsAreHiddenButWork_data();
    void pressureDropControlsAreHiddenButWork();
};

// Qt Test calls this after every test function and every data row, so a locale set by useSeparator
// does not leak into the next one, even when a check failed and returned early.
void SheetsTest::cleanup() {
    QLocale::setDefault(QLocale::system());
}

// Results are written with a point unless a row asks for the comma, whatever the user's
// own decimal separator.
void SheetsTest::init() {
    useSeparator(false);
}

void SheetsTest::initialNumbersUseTheUsersSeparator_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("safety");
    QTest::addColumn<QString>("rod");
    QTest::newRow("point") << false << u"1.5"_s << u"0.625"_s;
    QTest::newRow("comma") << true << u"1,5"_s << u"0,625"_s;
}

void SheetsTest::initialNumbersUseTheUsersSeparator() {
    QFETCH(bool, comma);
    QFETCH(QString, safety);
    QFETCH(QString, rod);
    useSeparator(comma);
    RunningProgram program;
    QCOMPARE(program.text("SafetyText"), safety);
    QCOMPARE(program.text("RodForceText"), rod);
    // Whole numbers have no separator, so these two texts are the same in both rows.
    QCOMPARE(program.text("PsiText"), QStringLiteral("60"));
    QCOMPARE(program.text("BoreForce"), QStringLiteral("2"));
}

void SheetsTest::boreSheetShowsItsResults_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("results");
    const auto row = [](const char* entries, const char* results) {
        addSeparatorRows(BoreEntries, entries, results);
    };
    // The load 100 × 1.5 = 150 over 60 psi needs an area of 2.5; the square root of 2.5 × 4 / 3.14
    // is 1.78, and 1.78 × 25.4 = 45.2 mm is shown as 45.
    row("", "2.5 1.78 45");
    row("safety=1.5", "2.5 1.78 45");                     // a start-up entry typed again
    row("psi=80 force=1000 safety=2", "25 5.64 143");     // a whole area
    // The area is rounded before the bore is taken from it: 0.12 gives 0.39, while 0.125 would
    // give 0.4.
    row("psi=800 force=100 safety=1", "0.12 0.39 10");    // area 0.125, tie to even
    // The millimetres come from the rounded bore: 7.5 × 25.4 is 190.5, and its even neighbour is
    // 190.
    row("psi=100 force=2940 safety=1.5", "44.1 7.5 190"); // 190.5 mm, tie to even (down)
    // The result is shown without a minus sign, and the square root of 0 is 0, so unlike the -2.5
    // in boreSheetFailures this negative area raises no error.
    row("psi=-200 force=1 safety=1", "0 0 0");            // area -0.005, tie to even 0
}

void SheetsTest::boreSheetShowsItsResults() {
    QFETCH(bool, comma);
    useSeparator(comma);
    RunningProgram program;
    checkRow(program, "BoreButton", {u"AreaText"_s, u"BoreInchText"_s, u"BoreMMText"_s});
}

// Runs as one sequence: each step relies on the entries and results left by the one before. The
// good calculation at the start supplies the texts that show later whether a field was
// overwritten.
void SheetsTest::boreSheetFailures() {
    RunningProgram program;
    ModalCatcher boxes;
    const QStringList fields{u"AreaText"_s, u"BoreInchText"_s, u"BoreMMText"_s};
    program.click("BoreButton");
    QCOMPARE(resultsOf(program, fields), (QStringList{u"2.5"_s, u"1.78"_s, u"45"_s}));

    // Not a number: the information box, and no field changes.
    program.type("SafetyText", "");
    program.click("BoreButton");
    program.type("SafetyText", "1.5");
    program.type("PsiText", "60 psi");
    program.click("BoreButton");
    // take() hands over the boxes and empties the catcher, so each count covers the clicks since
    // the last call; here one box for the empty safety factor and one for "60 psi".
    auto shown = boxes.take();
    QCOMPARE(shown.size(), 2);
    for (const auto& box : shown) {
        QCOMPARE(box.caption, QStringLiteral("Information"));
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.text, QStringLiteral("Please enter numeric values only."));
    }
    QCOMPARE(resultsOf(program, fields), (QStringList{u"2.5"_s, u"1.78"_s, u"45"_s}));
    QCOMPARE(program.text("PsiText"), QStringLiteral("60 psi"));

    // A zero pressure: the general error report; the fields keep their texts.
    program.type("PsiText", "0");
    program.click("BoreButton");
    shown = boxes.take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].caption, QStringLiteral("Calculator"));
    QCOMPARE(shown[0].icon, QMessageBox::Critical);
    QCOMPARE(shown[0].text, QStringLiteral("Floating point division by zero."));
    QCOMPARE(resultsOf(program, fields), (QStringList{u"2.5"_s, u"1.78"_s, u"45"_s}));

    // The pressure is still 0, so this is 0 / 0, which is reported as an invalid operation and not
    // as a division by zero.
    program.type("ForceText", "0");
    program.click("BoreButton");
    // value(0) yields an empty record when no box opened, so a missing box shows up as a text
    // mismatch instead of an out-of-range access.
    QCOMPARE(boxes.take().value(0).text, QStringLiteral("Invalid floating point operation."));

    // A negative area is shown before its square root fails.
    program.type("ForceText", "100");
    program.type("PsiText", "-60");
    program.click("BoreButton");
    QCOMPARE(boxes.take().value(0).text, QStringLiteral("Invalid floating point operation."));
    // 100 × 1.5 / -60 is -2.5; the inches and millimetres still show the first calculation.
    QCOMPARE(resultsOf(program, fields), (QStringList{u"-2.5"_s, u"1.78"_s, u"45"_s}));
}

void SheetsTest::forceSheetShowsItsResults_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("results");
    const auto row = [](const char* entries, const char* results) {
        addSeparatorRows(ForceEntries, entries, results);
    };
    // The full piston area gives 60 × 3.14 = 188.4. The 0.625 rod takes 0.3066 off that area, and
    // 60 × 2.83336 = 170.0016 is shown as 170, without trailing zeros.
    row("", "188.4 170");
    row("rod=0.625", "188.4 170");              // a start-up entry typed again
    // The push is 5 × 0.785 = 3.925, which goes to the even 3.92; the pull, 2.3918, is no tie.
    row("psi=5 bore=1 rod=0.625", "3.92 2.39"); // tie to even
    // The pull is 60 × (0.785 - 3.14) = -141.3; a negative force is shown, not refused.
    row("psi=60 bore=1 rod=2", "47.1 -141.3");  // a rod wider than the bore
    // The unit applies to bore and rod alike: 63 mm is 2.4803 inches and 20 mm is 0.7874, giving
    // areas of 4.8293 and 0.4867 square inches.
    row("psi=100 bore=63 rod=20 mm", "482.93 434.26");
}

void SheetsTest::forceSheetShowsItsResults() {
    QFETCH(bool, comma);
    useSeparator(comma);
    RunningProgram program;
    checkRow(program, "ForceButton", {u"PushForce"_s, u"PullForce"_s});
}

void SheetsTest::forceSheetKeepsResultsUntilClicked() {
    RunningProgram program;
    ModalCatcher boxes;
    program.click("ForceButton");
    program.click("ForceMM");
    // Choosing millimetres recalculates nothing by itself; the fields follow at the next click
    // that succeeds.
    QCOMPARE(resultsOf(program, {u"PushForce"_s, u"PullForce"_s}),
             (QStringList{u"188.4"_s, u"170"_s}));

    program.type("RodForceText", "");
    program.click("ForceButton");
    QCOMPARE(boxes.take().value(0).text, QStringLiteral("Please enter numeric values only."));
    QCOMPARE(resultsOf(program, {u"PushForce"_s, u"PullForce"_s}),
             (QStringList{u"188.4"_s, u"170"_s}));

    // What the user typed into a result is replaced by the next calculation.
    program.type("RodForceText", "0.625");
    program.type("PushForce", "my note");
    program.click("ForceButton");
    // The bore of 2 now counts as 2 mm, or 0.0787 inches, so the push is 60 × 0.785 × 0.0787 ×
    // 0.0787 = 0.29.
    QCOMPARE(resultsOf(program, {u"PushForce"_s, u"PullForce"_s}),
             (QStringList{u"0.29"_s, u"0.26"_s}));
}

void SheetsTest::cvSheetShowsItsResults_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("results");
    const auto row = [](const char* entries, const char* results) {
        addSeparatorRows(CvEntries, entries, results);
    };
    row("", "3.14 0.62 0.034");
    // 50 mm is 1.9685 inches, so the volume is 0.785 × 3.875 × 1 = 3.04.
    row("bore=50 mm", "3.04 0.6 0.033");
    row("bore=1.75", "2.4 0.47 0.026"); // the 32-bit compression ratio
    // A drop of 0 is a valid entry: it gives a Cv and no division by zero.
    row("drop=0", "3.14 0.62 2.334");
    // The volume counts all cylinders: 0.785 × 16 × 10 = 125.6 for one, 251.2 for two.
    row("psi=80 temp=68 bore=4 stroke=10 time=0.5 cylinders=2 drop=2", "251.2 123.86 9.298");
    row("psi=120", "3.14 1 0.04"); // the last pressure band
}

void SheetsTest::cvSheetShowsItsResults() {
    QFETCH(bool, comma);
    useSeparator(comma);
    RunningProgram program;
    checkRow(program, "CvButton", {u"VolumeText"_s, u"CfmText"_s, u"UserDropText"_s});
    // The label repeats the text of the drop entry, for example "(5 psi drop)" with the start-up
    // value.
    QCOMPARE(program.control<QLabel>("UserDropLabel")->text(),
             u"("_s + program.text("PSIDropText") + u" psi drop)"_s);
}

void SheetsTest::cvSheetStrokeTimeZeroIsReported() {
    RunningProgram program;
    ModalCatcher boxes;
    program.click("CvButton");
    program.type("TimeText", "0");
    // The bore changes as well, so that the new volume, 0.785 × 16 = 12.56, proves the sheet wrote
    // it before the division by the stroke time failed.
    program.type("BoreText", "4");
    program.click("CvButton");
    const auto shown = boxes.take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].caption, QStringLiteral("Calculator"));
    QCOMPARE(shown[0].text, QStringLiteral("Floating point division by zero."));
    QCOMPARE(resultsOf(program, {u"VolumeText"_s, u"CfmText"_s, u"UserDropText"_s}),
             (QStringList{u"12.56"_s, u"0.62"_s, u"0.034"_s}));
}

void SheetsTest::cvSheetBadDropShowsVolumeAndFlowFirst() {
    RunningProgram program;
    ModalCatcher boxes;
    program.type("PSIDropText", "");
    // The label follows the entry as it is edited, before the button is clicked.
    QCOMPARE(program.control<QLabel>("UserDropLabel")->text(), QStringLiteral("( psi drop)"));
    program.click("CvButton");
    QCOMPARE(boxes.take().value(0).text, QStringLiteral("Please enter numeric values only."));
    // The drop is converted only after volume and flow are shown. The Cv field is still empty
    // because no calculation has succeeded in this run.
    QCOMPARE(resultsOf(program, {u"VolumeText"_s, u"CfmText"_s, u"UserDropText"_s}),
             (QStringList{u"3.14"_s, u"0.62"_s, u""_s}));

    // A bad entry among the first six changes no field.
    program.type("PSIDropText", "5");
    program.type("StrokeText", "abc");
    program.click("CvButton");
    QCOMPARE(boxes.take().value(0).text, QStringLiteral("Please enter numeric values only."));
    QCOMPARE(resultsOf(program, {u"VolumeText"_s, u"CfmText"_s, u"UserDropText"_s}),
             (QStringList{u"3.14"_s, u"0.62"_s, u""_s}));
}

void SheetsTest::cvSheetRefusesPressuresOutsideTheBands() {
    RunningProgram program;
    ModalCatcher boxes;
    const QStringList fields{u"VolumeText"_s, u"CfmText"_s, u"UserDropText"_s};
    // As the first calculation: no flow or Cv of 0 is shown.
    program.type("Psi2Text", "150");
    program.click("CvButton");
    auto shown = boxes.take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].caption, QStringLiteral("Information"));
    QCOMPARE(shown[0].text, QStringLiteral("Please enter an air pressure from 0 to 120 PSI."));
    // The volume does not depend on the pressure and is shown; the flow keeps its start-up "0" and
    // the Cv field stays empty.
    QCOMPARE(resultsOf(program, fields), (QStringList{u"3.14"_s, u"0"_s, u""_s}));

    // After a good calculation: the old ratio is not reused.
    program.type("Psi2Text", "60");
    program.click("CvButton");
    program.type("Psi2Text", "-1");
    program.click("CvButton");
    QCOMPARE(boxes.take().value(0).text,
             QStringLiteral("Please enter an air pressure from 0 to 120 PSI."));
    QCOMPARE(resultsOf(program, fields), (QStringList{u"3.14"_s, u"0.62"_s, u"0.034"_s}));
}

void SheetsTest::flowTotalAddsRepeatsAndResets() {
    RunningProgram program;
    ModalCatcher boxes;
    QCOMPARE(program.text("CumCfmText"), QStringLiteral("0"));
    // The flow field still holds its start-up "0", which is refused like a missing number, so the
    // total stays as it was.
    program.click("CumFlow");
    QCOMPARE(boxes.take().value(0).text,
             QStringLiteral("Please enter numeric values only. Zero is not a valid entry."));
    QCOMPARE(program.text("CumCfmText"), QStringLiteral("0"));
    QCOMPARE(program.control<QAbstractButton>("CumFlow")->toolTip(),
             QStringLiteral("Click here to add cfm to total."));

    // Fills the flow field with the 0.62 that each press below adds.
    program.click("CvButton");
    QStringList totals;
    for (int press = 0; press < 3; ++press) {
        program.click("CumFlow");
        totals << program.text("CumCfmText");
    }
    // Reset clears the total but not the flow, so the next press starts again at 0.62.
    program.click("Reset");
    totals << program.text("CumCfmText");
    program.click("CumFlow");
    totals << program.text("CumCfmText");
    QCOMPARE(totals, (QStringList{u"0.62"_s, u"1.24"_s, u"1.86"_s, u"0"_s, u"0.62"_s}));
    // The refusal's box was removed by take(), so this covers the presses after the calculation.
    QVERIFY(boxes.boxes().isEmpty());
}

void SheetsTest::pressureDropControlsAreHiddenButWork_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("results");
    const auto row = [](const char* entries, const char* drop) {
        addSeparatorRows(CvEntries, entries, drop);
    };
    // Rows here must not use "mm": the test sets texts directly and clicks no unit button.
    row("cv=0.1", "0.54");
    row("psi=90 temp=68 bore=2.5 stroke=6 time=0.75 cv=0.45", "5.57");
    row("psi=80 temp=70 bore=4 stroke=10 cylinders=2 cv=0.2", "1061.88"); // no digit grouping
}

void SheetsTest::pressureDropControlsAreHiddenButWork() {
    QFETCH(bool, comma);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, results);
    useSeparator(comma);
    RunningProgram program;
    ModalCatcher boxes;
    // The name is passed as the failure message, since nothing else would tell which control of
    // the loop was visible.
    for (const char* name :
         {"Bevel1", "Label22", "Label24", "PsidButton", "PsidCvEdit", "PsidEdit"})
        QVERIFY2(program.control(name)->isHidden(), name);

    // Nobody can type into a hidden entry; the handler still reads it.
    for (const QString& entry : entries)
        program.entry(entry.section(u'=', 0, 0))->setText(entry.section(u'=', 1));
    // Calling click() on the button itself works although it is hidden, as long as it is enabled.
    program.control<QAbstractButton>("PsidButton")->click();
    QVERIFY(boxes.boxes().isEmpty());
    QCOMPARE(QStringList{program.text("PsidEdit")}, results);
    // The Cv sheet's own results are not touched.
    QCOMPARE(program.text("VolumeText"), QString());
    QCOMPARE(program.text("CfmText"), QStringLiteral("0"));
}

// Creates the QApplication that widgets need before it runs the slots.
QTEST_MAIN(SheetsTest)
#include "SheetsTest.moc"
