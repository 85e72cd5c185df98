/*
 * Compares where the labels stand and how large the unit buttons are with tables of designed
 * values. The row's name is the control's object name, so each test finds its control through the
 * current row's tag and the table holds just the geometry. Labels are expected a fixed distance
 * below their designed top, whereas buttons must match their designed size exactly.
 */
#include "support/RunningProgram.h"

#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QtTest>

// Where the captions and unit buttons of the sheets stand, against the designed places.
class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void labelsStandOnTheDesignedBaseline_data();
    void labelsStandOnTheDesignedBaseline();
    void unitButtonsHaveTheDesignedSize_data();
    void unitButtonsHaveTheDesignedSize();
};

namespace {

// The designed font's ascent (11 px) less the stand-in's (8 px): every label stands this far
// below its designed top, so that its text sits on the designed baseline.
constexpr int BaselineNudge = 3;

} // namespace

void PlacementTest::labelsStandOnTheDesignedBaseline_data() {
    QTest::addColumn<QPoint>("designed");
    const auto row = [](const char* label, int left, int top) {
        // Must be the exact object name, because the test uses it to look up the label. Positions
        // are relative to the label's parent, which is why several sheets can use the same place,
        // such as (200, 256).
        QTest::newRow(label) << QPoint(left, top);
    };
    row("Label13", 7, 7);
    row("Label11", 130, 7);
    row("Label14", 7, 33);
    row("Label12", 129, 33);
    row("Label21", 7, 58);
    row("areareqd", 394, 31);
    row("squinch", 513, 31);
    row("minbore", 371, 57);
    row("Inches", 513, 57);
    row("Millimeters", 513, 82);
    row("Label4", 200, 256);
    row("Label15", 7, 7);
    row("Label19", 117, 7);
    row("Label16", 7, 33);
    row("RodLabel", 7, 58);
    row("PushLabel", 393, 42);
    row("Label17", 501, 42);
    row("PullLabel", 401, 82);
    row("Label18", 501, 81);
    row("Label5", 200, 256);
    row("Label1", 39, 7);
    row("Label2", 151, 15);
    row("Label9", 7, 34);
    row("Label10", 146, 34);
    row("cylbore", 31, 63);
    row("strokeLength", 31, 89);
    row("Label3", 143, 92);
    row("stroketimelbl", 39, 116);
    row("secslabel", 143, 116);
    row("Label20", 23, 144);
    row("Label23", 31, 171);
    row("volum", 350, 47);
    row("Label7", 468, 47);
    row("CvTwoLbl", 343, 74);
    row("UserDropLabel", 468, 74);
    row("cfmlabel", 386, 106);
    row("Label8", 476, 127);
    row("Label22", 7, 226);
    row("Label24", 154, 230);
    row("Label6", 200, 256);
}

void PlacementTest::labelsStandOnTheDesignedBaseline() {
    QFETCH(QPoint, designed);
    RunningProgram program;
    const QWidget* label = program.control<QLabel>(QLatin1StringView(QTest::currentDataTag()));
    // Only the height is shifted: Label13, designed at (7, 7), must stand at (7, 10).
    QCOMPARE(label->pos(), designed + QPoint(0, BaselineNudge));
}

void PlacementTest::unitButtonsHaveTheDesignedSize_data() {
    QTest::addColumn<QSize>("designed");
    QTest::newRow("ForceInch") << QSize(54, 14);
    QTest::newRow("ForceMM") << QSize(68, 16);
    QTest::newRow("boreinch") << QSize(51, 14);
    QTest::newRow("boremm") << QSize(66, 16);
}

// At their designed size, with the caption whole.
void PlacementTest::unitButtonsHaveTheDesignedSize() {
    QFETCH(QSize, designed);
    RunningProgram program;
    const auto* button = program.control<QRadioButton>(QLatin1StringView(QTest::currentDataTag()));
    QCOMPARE(button->size(), designed);
    // initFrom copies the state, rectangle and font metrics from the widget but knows nothing of a
    // caption, so the text is filled in by hand.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // The style says where the caption begins, to the right of the round indicator, so the test
    // holds no fixed indicator width that would fit one style only.
    const int captionStart =
        button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button).left();
    const int captionEnd = captionStart + button->fontMetrics().horizontalAdvance(button->text());
    // Both values count from the button's left edge, so they compare directly. An end equal to the
    // width still passes.
    QVERIFY2(captionEnd <= designed.width(),
             qPrintable(QStringLiteral("the caption ends at %1 px").arg(captionEnd)));
}

QTEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
