#include "SheetRows.h"
#include "support/ModalCatcher.h"
#include "support/RunningProgram.h"
#include "support/ShownText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest>

using namespace Qt::StringLiterals;

// What a user sees and copies of the sheets' results: every digit of a result from the
// first, the whole of one too wide for its field in its tooltip, and a pasted spreadsheet
// cell taken as the number it is.
class ShownResultsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { useSeparator(false); }
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void boreResultsShowTheirFirstDigits_data();
    void boreResultsShowTheirFirstDigits();
    void forceResultsShowTheirFirstDigits_data();
    void forceResultsShowTheirFirstDigits();
    void flowTotalShowsItsFirstDigits_data();
    void flowTotalShowsItsFirstDigits();
    void pastedSpreadsheetCellCalculates_data();
    void pastedSpreadsheetCellCalculates();
};

namespace {

// Each result field shows its text from the first digit; one too narrow for it tells the
// whole text in its tooltip, and one that holds it whole has none.
void checkShownWhole(const RunningProgram& program, const QStringList& fields) {
    for (const QString& name : fields) {
        QLineEdit* field = program.entry(name);
        QVERIFY2(seenFromStart(*field), qPrintable(name));
        QCOMPARE(field->toolTip(), seenCut(*field) ? field->text() : QString());
    }
}

} // namespace

void ShownResultsTest::boreResultsShowTheirFirstDigits_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("results");
    addSeparatorRows(BoreEntries, "psi=10 force=12345.6 safety=1", "1234.56 39.66 1007");
    addSeparatorRows(BoreEntries, "psi=80 force=1000 safety=2", "25 5.64 143");
}

void ShownResultsTest::boreResultsShowTheirFirstDigits() {
    QFETCH(bool, comma);
    useSeparator(comma);
    RunningProgram program;
    const QStringList fields{u"AreaText"_s, u"BoreInchText"_s, u"BoreMMText"_s};
    checkRow(program, "BoreButton", fields);
    checkShownWhole(program, fields);
}

void ShownResultsTest::forceResultsShowTheirFirstDigits_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("results");
    addSeparatorRows(ForceEntries, "psi=90 bore=8 rod=1.375", "4521.6 4388.03");
    addSeparatorRows(ForceEntries, "psi=80 bore=4 rod=1", "1004.8 942");
    addSeparatorRows(ForceEntries, "psi=60 bore=1 rod=2", "47.1 -141.3");
}

void ShownResultsTest::forceResultsShowTheirFirstDigits() {
    QFETCH(bool, comma);
    useSeparator(comma);
    RunningProgram program;
    const QStringList fields{u"PushForce"_s, u"PullForce"_s};
    checkRow(program, "ForceButton", fields);
    checkShownWhole(program, fields);
    // The pull force of the table's row is wider than its field in the designed font: fitted,
    // it shows whole and needs no tip.
    if (program.text("PullForce").startsWith(u"4388"_s)) {
        QVERIFY(seenAs(*program.entry("PullForce"), comma ? u"4388,03"_s : u"4388.03"_s));
        QCOMPARE(program.entry("PullForce")->toolTip(), QString());
    }
}

void ShownResultsTest::flowTotalShowsItsFirstDigits_data() {
    QTest::addColumn<bool>("comma");
    QTest::newRow("point") << false;
    QTest::newRow("comma") << true;
}

// 81 flows of 123.86 make a total of five digits before the separator.
void ShownResultsTest::flowTotalShowsItsFirstDigits() {
    QFETCH(bool, comma);
    useSeparator(comma);
    RunningProgram program;
    ModalCatcher boxes;
    const auto local = [comma](QString text) { return comma ? text.replace(u'.', u',') : text; };
    typeAll(program, {u"Psi2Text=80"_s, u"TempText=68"_s, u"BoreText=4"_s, u"StrokeText=10"_s,
                      u"TimeText="_s + local(u"0.5"_s), u"NumCylText=2"_s, u"PSIDropText=2"_s,
                      u"CvButton"_s});
    QCOMPARE(program.text("CfmText"), local(u"123.86"_s));
    for (int press = 0; press < 81; ++press)
        program.click("CumFlow");
    QVERIFY(boxes.boxes().isEmpty());
    QCOMPARE(program.text("CumCfmText"), local(u"10032.66"_s));
    checkShownWhole(program, {u"VolumeText"_s, u"CfmText"_s, u"UserDropText"_s, u"CumCfmText"_s});
    QVERIFY(seenAs(*program.entry("CumCfmText"), local(u"10032.66"_s)));
    QCOMPARE(program.entry("CumCfmText")->toolTip(), QString());
}

void ShownResultsTest::pastedSpreadsheetCellCalculates_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("point, Ctrl+V")
        << false << u"80\n"_s << u"80"_s << QStringList{u"25"_s, u"5.64"_s, u"143"_s};
    QTest::newRow("comma, Ctrl+V")
        << true << u"80\r\n"_s << u"80"_s << QStringList{u"25"_s, u"5,64"_s, u"143"_s};
    QTest::newRow("point, decimals")
        << false << u"62.5\n"_s << u"62.5"_s << QStringList{u"32"_s, u"6.38"_s, u"162"_s};
    QTest::newRow("comma, decimals")
        << true << u"62,5\r\n"_s << u"62,5"_s << QStringList{u"32"_s, u"6,38"_s, u"162"_s};
}

// A spreadsheet copies a cell with a line break after it.
void ShownResultsTest::pastedSpreadsheetCellCalculates() {
    QFETCH(bool, comma);
    QFETCH(QString, cell);
    QFETCH(QString, pressure);
    QFETCH(QStringList, results);
    useSeparator(comma);
    RunningProgram program;
    ModalCatcher boxes;
    typeAll(program, {u"ForceText=1000"_s, u"SafetyText=2"_s});
    QGuiApplication::clipboard()->setText(cell);
    QLineEdit* entry = program.entry("PsiText");
    entry->setFocus();
    entry->selectAll();
    QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
    for (const char* mirrored : {"PsiText", "ForcePsi", "Psi2Text"})
        QCOMPARE(program.text(mirrored), pressure);
    program.click("BoreButton");
    QVERIFY(boxes.boxes().isEmpty());
    QCOMPARE(resultsOf(program, {u"AreaText"_s, u"BoreInchText"_s, u"BoreMMText"_s}), results);
}

QTEST_MAIN(ShownResultsTest)
#include "ShownResultsTest.moc"
