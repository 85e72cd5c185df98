#include "support/ModalCatcher.h"
#include "support/RunningProgram.h"

#include <QLabel>
#include <QRadioButton>
#include <QtTest>

// The calculator sheets driven as a user does: typing into the entries, clicking the
// buttons, reading the result fields and the boxes that open.
class SheetsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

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

private:
    // Rows are written with a point; the comma runs type and expect commas.
    static QString inLocale(QString text, bool comma) {
        return comma ? text.replace(QLatin1Char('.'), QLatin1Char(',')) : text;
    }
    static void addSeparatorRow(const char* name, bool comma, const QStringList& entries,
                                const QStringList& results);
};

void SheetsTest::cleanup() {
    QLocale::setDefault(QLocale::system());
}

// Each row: the entries typed (name=text), the results expected, once with a point and
// once with a comma as the user's decimal separator.
void SheetsTest::addSeparatorRow(const char* name, bool comma, const QStringList& entries,
                                 const QStringList& results) {
    QTest::newRow(qPrintable(QString::fromLatin1(name) + (comma ? ", comma" : ", point")))
        << comma << entries << results;
}

namespace {

void useSeparator(bool comma) {
    QLocale::setDefault(comma ? QLocale(QLocale::German, QLocale::Germany)
                              : QLocale(QLocale::English, QLocale::UnitedStates));
}

void typeAll(const RunningProgram& program, const QStringList& entries, bool comma) {
    for (const QString& entry : entries) {
        const auto parts = entry.split(QLatin1Char('='));
        if (parts[1] == QLatin1String("mm"))
            program.click(parts[0]);
        else
            program.type(parts[0], comma ? QString(parts[1]).replace('.', ',') : parts[1]);
    }
}

QStringList resultsOf(const RunningProgram& program, const QStringList& fields) {
    QStringList shown;
    for (const QString& field : fields)
        shown << program.text(field);
    return shown;
}

// Types the current row's entries, clicks the button and compares the result fields.
void checkRow(const RunningProgram& program, const char* button, const QStringList& fields) {
    QFETCH(bool, comma);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, results);
    ModalCatcher boxes;
    typeAll(program, entries, comma);
    program.click(button);
    QVERIFY(boxes.Boxes.isEmpty());
    for (QString& result : results)
        if (comma) result.replace(QLatin1Char('.'), QLatin1Char(','));
    QCOMPARE(resultsOf(program, fields), results);
}

} // namespace

void SheetsTest::initialNumbersUseTheUsersSeparator_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("safety");
    QTest::addColumn<QString>("rod");
    QTest::newRow("point") << false << "1.5" << "0.625";
    QTest::newRow("comma") << true << "1,5" << "0,625";
}

void SheetsTest::initialNumbersUseTheUsersSeparator() {
    QFETCH(bool, comma);
    QFETCH(QString, safety);
    QFETCH(QString, rod);
    useSeparator(comma);
    RunningProgram program;
    QCOMPARE(program.text("SafetyText"), safety);
    QCOMPARE(program.text("RodForceText"), rod);
    QCOMPARE(program.text("PsiText"), QStringLiteral("60"));
    QCOMPARE(program.text("BoreForce"), QStringLiteral("2"));
}

void SheetsTest::boreSheetShowsItsResults_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("results");
    for (bool comma : {false, true}) {
        addSeparatorRow("untouched", comma, {}, {"2.5", "1.78", "45"});
        addSeparatorRow("initial entries", comma, {"SafetyText=1.5"}, {"2.5", "1.78", "45"});
        addSeparatorRow("whole area", comma, {"PsiText=80", "ForceText=1000", "SafetyText=2"},
                        {"25", "5.64", "143"});
        addSeparatorRow("area tie to even", comma, {"PsiText=800", "ForceText=100", "SafetyText=1"},
                        {"0.12", "0.39", "10"});
        addSeparatorRow("millimetre tie down", comma,
                        {"PsiText=100", "ForceText=2940", "SafetyText=1.5"},
                        {"44.1", "7.5", "190"});
        addSeparatorRow("negative tie to zero", comma,
                        {"PsiText=-200", "ForceText=1", "SafetyText=1"}, {"0", "0", "0"});
    }
}

void SheetsTest::boreSheetShowsItsResults() {
    QFETCH(bool, comma);
    useSeparator(comma);
    RunningProgram program;
    checkRow(program, "BoreButton", {"AreaText", "BoreInchText", "BoreMMText"});
}

void SheetsTest::boreSheetFailures() {
    RunningProgram program;
    ModalCatcher boxes;
    const QStringList fields{"AreaText", "BoreInchText", "BoreMMText"};
    program.click("BoreButton");
    QCOMPARE(resultsOf(program, fields), (QStringList{"2.5", "1.78", "45"}));

    // Not a number: the information box, and no field changes.
    program.type("SafetyText", "");
    program.click("BoreButton");
    program.type("SafetyText", "1.5");
    program.type("PsiText", "60 psi");
    program.click("BoreButton");
    auto shown = boxes.take();
    QCOMPARE(shown.size(), 2);
    for (const auto& box : shown) {
        QCOMPARE(box.caption, QStringLiteral("Information"));
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.text, QStringLiteral("Please enter numeric values only."));
    }
    QCOMPARE(resultsOf(program, fields), (QStringList{"2.5", "1.78", "45"}));
    QCOMPARE(program.text("PsiText"), QStringLiteral("60 psi"));

    // A zero pressure: the general error report; the fields keep their texts.
    program.type("PsiText", "0");
    program.click("BoreButton");
    shown = boxes.take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].caption, QStringLiteral("Calculator"));
    QCOMPARE(shown[0].icon, QMessageBox::Critical);
    QCOMPARE(shown[0].text, QStringLiteral("Floating point division by zero."));
    QCOMPARE(resultsOf(program, fields), (QStringList{"2.5", "1.78", "45"}));

    program.type("ForceText", "0");
    program.click("BoreButton");
    QCOMPARE(boxes.take().value(0).text, QStringLiteral("Invalid floating point operation."));

    // A negative area is shown before its square root fails.
    program.type("ForceText", "100");
    program.type("PsiText", "-60");
    program.click("BoreButton");
    QCOMPARE(boxes.take().value(0).text, QStringLiteral("Invalid floating point operation."));
    QCOMPARE(resultsOf(program, fields), (QStringList{"-2.5", "1.78", "45"}));
}

void SheetsTest::forceSheetShowsItsResults_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("results");
    for (bool comma : {false, true}) {
        addSeparatorRow("untouched", comma, {}, {"188.4", "170"});
        addSeparatorRow("initial entries", comma, {"RodForceText=0.625"}, {"188.4", "170"});
        addSeparatorRow("tie to even", comma, {"ForcePsi=5", "BoreForce=1", "RodForceText=0.625"},
                        {"3.92", "2.39"});
        addSeparatorRow("negative pull", comma, {"ForcePsi=60", "BoreForce=1", "RodForceText=2"},
                        {"47.1", "-141.3"});
        addSeparatorRow("millimetres", comma,
                        {"ForcePsi=100", "BoreForce=63", "RodForceText=20", "ForceMM=mm"},
                        {"482.93", "434.26"});
    }
}

void SheetsTest::forceSheetShowsItsResults() {
    QFETCH(bool, comma);
    useSeparator(comma);
    RunningProgram program;
    checkRow(program, "ForceButton", {"PushForce", "PullForce"});
}

void SheetsTest::forceSheetKeepsResultsUntilClicked() {
    RunningProgram program;
    ModalCatcher boxes;
    program.click("ForceButton");
    program.click("ForceMM");
    QCOMPARE(resultsOf(program, {"PushForce", "PullForce"}), (QStringList{"188.4", "170"}));

    program.type("RodForceText", "");
    program.click("ForceButton");
    QCOMPARE(boxes.take().value(0).text, QStringLiteral("Please enter numeric values only."));
    QCOMPARE(resultsOf(program, {"PushForce", "PullForce"}), (QStringList{"188.4", "170"}));

    // What the user typed into a result is replaced by the next calculation.
    program.type("RodForceText", "0.625");
    program.type("PushForce", "my note");
    program.click("ForceButton");
    QCOMPARE(resultsOf(program, {"PushForce", "PullForce"}), (QStringList{"0.29", "0.26"}));
}

void SheetsTest::cvSheetShowsItsResults_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("results");
    for (bool comma : {false, true}) {
        addSeparatorRow("defaults", comma, {}, {"3.14", "0.62", "0.034"});
        addSeparatorRow("millimetre bore", comma, {"BoreText=50", "boremm=mm"},
                        {"3.04", "0.6", "0.033"});
        addSeparatorRow("32-bit ratio", comma, {"BoreText=1.75"}, {"2.4", "0.47", "0.026"});
        addSeparatorRow("drop zero", comma, {"PSIDropText=0"}, {"3.14", "0.62", "2.334"});
        addSeparatorRow("row 8", comma,
                        {"Psi2Text=80", "TempText=68", "BoreText=4", "StrokeText=10",
                         "TimeText=0.5", "NumCylText=2", "PSIDropText=2"},
                        {"251.2", "123.86", "9.298"});
        addSeparatorRow("120 psi", comma, {"Psi2Text=120"}, {"3.14", "1", "0.04"});
    }
}

void SheetsTest::cvSheetShowsItsResults() {
    QFETCH(bool, comma);
    useSeparator(comma);
    RunningProgram program;
    checkRow(program, "CvButton", {"VolumeText", "CfmText", "UserDropText"});
    QCOMPARE(program.control<QLabel>("UserDropLabel")->text(),
             "(" + program.text("PSIDropText") + " psi drop)");
}

void SheetsTest::cvSheetStrokeTimeZeroIsReported() {
    RunningProgram program;
    ModalCatcher boxes;
    program.click("CvButton");
    program.type("TimeText", "0");
    program.type("BoreText", "4");
    program.click("CvButton");
    const auto shown = boxes.take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].caption, QStringLiteral("Calculator"));
    QCOMPARE(shown[0].text, QStringLiteral("Floating point division by zero."));
    QCOMPARE(resultsOf(program, {"VolumeText", "CfmText", "UserDropText"}),
             (QStringList{"12.56", "0.62", "0.034"}));
}

void SheetsTest::cvSheetBadDropShowsVolumeAndFlowFirst() {
    RunningProgram program;
    ModalCatcher boxes;
    program.type("PSIDropText", "");
    QCOMPARE(program.control<QLabel>("UserDropLabel")->text(), QStringLiteral("( psi drop)"));
    program.click("CvButton");
    QCOMPARE(boxes.take().value(0).text, QStringLiteral("Please enter numeric values only."));
    QCOMPARE(resultsOf(program, {"VolumeText", "CfmText", "UserDropText"}),
             (QStringList{"3.14", "0.62", ""}));

    // A bad entry among the first six changes no field.
    program.type("PSIDropText", "5");
    program.type("StrokeText", "abc");
    program.click("CvButton");
    QCOMPARE(boxes.take().value(0).text, QStringLiteral("Please enter numeric values only."));
    QCOMPARE(resultsOf(program, {"VolumeText", "CfmText", "UserDropText"}),
             (QStringList{"3.14", "0.62", ""}));
}

void SheetsTest::cvSheetRefusesPressuresOutsideTheBands() {
    RunningProgram program;
    ModalCatcher boxes;
    const QStringList fields{"VolumeText", "CfmText", "UserDropText"};
    // As the first calculation: no flow or Cv of 0 is shown.
    program.type("Psi2Text", "150");
    program.click("CvButton");
    auto shown = boxes.take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].caption, QStringLiteral("Information"));
    QCOMPARE(shown[0].text, QStringLiteral("Please enter an air pressure from 0 to 120 PSI."));
    QCOMPARE(resultsOf(program, fields), (QStringList{"3.14", "0", ""}));

    // After a good calculation: the old ratio is not reused.
    program.type("Psi2Text", "60");
    program.click("CvButton");
    program.type("Psi2Text", "-1");
    program.click("CvButton");
    QCOMPARE(boxes.take().value(0).text,
             QStringLiteral("Please enter an air pressure from 0 to 120 PSI."));
    QCOMPARE(resultsOf(program, fields), (QStringList{"3.14", "0.62", "0.034"}));
}

void SheetsTest::flowTotalAddsRepeatsAndResets() {
    RunningProgram program;
    ModalCatcher boxes;
    QCOMPARE(program.text("CumCfmText"), QStringLiteral("0"));
    program.click("CumFlow");
    QCOMPARE(boxes.take().value(0).text,
             QStringLiteral("Please enter numeric values only. Zero is not a valid entry."));
    QCOMPARE(program.text("CumCfmText"), QStringLiteral("0"));
    QCOMPARE(program.control<QAbstractButton>("CumFlow")->toolTip(),
             QStringLiteral("Click here to add cfm to total."));

    program.click("CvButton");
    QStringList totals;
    for (int press = 0; press < 3; ++press) {
        program.click("CumFlow");
        totals << program.text("CumCfmText");
    }
    program.click("Reset");
    totals << program.text("CumCfmText");
    program.click("CumFlow");
    totals << program.text("CumCfmText");
    QCOMPARE(totals, (QStringList{"0.62", "1.24", "1.86", "0", "0.62"}));
    QVERIFY(boxes.Boxes.isEmpty());
}

void SheetsTest::pressureDropControlsAreHiddenButWork_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("results");
    for (bool comma : {false, true}) {
        addSeparatorRow("example A", comma, {"PsidCvEdit=0.1"}, {"0.54"});
        addSeparatorRow("example B", comma,
                        {"Psi2Text=90", "TempText=68", "BoreText=2.5", "StrokeText=6",
                         "TimeText=0.75", "PsidCvEdit=0.45"},
                        {"5.57"});
        addSeparatorRow("no grouping", comma,
                        {"Psi2Text=80", "TempText=70", "BoreText=4", "StrokeText=10",
                         "NumCylText=2", "PsidCvEdit=0.2"},
                        {"1061.88"});
    }
}

void SheetsTest::pressureDropControlsAreHiddenButWork() {
    QFETCH(bool, comma);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, results);
    useSeparator(comma);
    RunningProgram program;
    ModalCatcher boxes;
    for (const char* name :
         {"Bevel1", "Label22", "Label24", "PsidButton", "PsidCvEdit", "PsidEdit"})
        QVERIFY2(program.control(name)->isHidden(), name);

    // Nobody can type into a hidden entry; the handler still reads it.
    for (const QString& entry : entries) {
        const auto parts = entry.split(QLatin1Char('='));
        program.entry(parts[0])->setText(inLocale(parts[1], comma));
    }
    program.control<QAbstractButton>("PsidButton")->click();
    QVERIFY(boxes.Boxes.isEmpty());
    QCOMPARE(program.text("PsidEdit"), inLocale(results[0], comma));
    // The Cv sheet's own results are not touched.
    QCOMPARE(program.text("VolumeText"), QString());
    QCOMPARE(program.text("CfmText"), QStringLiteral("0"));
}

QTEST_MAIN(SheetsTest)
#include "SheetsTest.moc"
