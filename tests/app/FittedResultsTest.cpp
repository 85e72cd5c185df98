#include "SheetRows.h"
#include "support/ModalCatcher.h"
#include "support/RunningProgram.h"
#include "support/ShownText.h"

#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest>

using namespace Qt::StringLiterals;

// A result wider than its field in the designed font is still shown whole, in a narrower
// face and, where that is not enough, smaller; one too long even then ends in an ellipsis
// at a whole character, and its tooltip, a double click and Ctrl+C give the whole number.
class FittedResultsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { useSeparator(false); }
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void resultsShowTheirWholeNumber_data();
    void resultsShowTheirWholeNumber();
    void shortenedResultIsTakenWhole_data();
    void shortenedResultIsTakenWhole();
    void fittingFollowsFailureAndReset_data();
    void fittingFollowsFailureAndReset();
};

namespace {

const QString Narrow = u"Liberation Sans Narrow"_s;
// The fields are designed in 9-pixel type; a fitted result is never drawn below 7.
constexpr int DesignedPixels = 9;
constexpr int FloorPixels = 7;
// Blank pixels at least between the frame and a result's first and last character.
constexpr qreal ClearMargin = 1;
const QChar Ellipsis(0x2026);

// Types "name=text" entries and clicks the buttons named alone; a hidden control is given
// its text or clicked directly, as nobody can reach it.
void enter(const RunningProgram& program, const QStringList& steps) {
    for (const QString& step : steps) {
        const QString name = step.section(u'=', 0, 0);
        const bool hidden = program.control(name)->isHidden();
        if (step.contains(u'=') && hidden)
            program.entry(name)->setText(step.section(u'=', 1));
        else if (step.contains(u'='))
            program.type(name, step.section(u'=', 1));
        else if (hidden)
            program.control<QAbstractButton>(name)->click();
        else
            program.click(name);
    }
}

// A row twice, with a point and with a comma: the steps, the field read, what it shows (an
// ellipsis alone: the longest start of the number that shows whole and clear with one) and
// in what font: "designed"; "narrow", the narrow face at the largest size, down to the
// floor, that shows it whole and clear; or "floor", the narrow face at the floor.
void addRow(const char* steps, const char* field, const char* shown, const char* font) {
    for (const bool comma : {false, true}) {
        const auto local = [comma](QString text) {
            return comma ? text.replace(u'.', u',') : text;
        };
        const QString what = local(QString::fromUtf8(steps)) + u", "_s + QString::fromLatin1(field);
        QTest::newRow(qPrintable(comma ? u"comma, "_s + what : what))
            << comma << local(QString::fromUtf8(steps)).split(u' ') << QString::fromLatin1(field)
            << local(QString::fromUtf8(shown)) << QString::fromLatin1(font);
    }
}

// A plain entry like `field` shows `text` in `font` whole and clear of its frame.
bool shownClear(QLineEdit& field, const QFont& font, const QString& text) {
    const auto plain = plainLike(field, font, text);
    const auto [left, right] = textMargins(*plain);
    return !seenCut(*plain) && left >= ClearMargin && right >= ClearMargin;
}

QFont sized(QFont font, int pixels) {
    font.setPixelSize(pixels);
    return font;
}

// The longest start of the field's text that, with an ellipsis, the field shows whole; or
// an empty string if it shows none.
QString shownStart(QLineEdit& field) {
    for (qsizetype kept = field.text().size() - 1; kept > 0; --kept) {
        const QString start = field.text().left(kept) + Ellipsis;
        if (seenAs(field, start)) {
            if (shownClear(field, field.font(), field.text().left(kept + 1) + Ellipsis)) break;
            return start;
        }
    }
    return QString();
}

// The field shows `row` whole, clear of its frame, in the font the row names.
void checkShown(QLineEdit& field, const QFont& designed, const QString& row, const QString& font) {
    const QString shown = row == Ellipsis ? shownStart(field) : row;
    QVERIFY2(!shown.isEmpty(), "the field shows no start of its number with an ellipsis");
    QVERIFY2(font == u"designed" || font == u"narrow" || font == u"floor", qPrintable(font));
    const QString name = field.objectName();
    QVERIFY2(seenAs(field, shown), qPrintable(name + u" does not show "_s + shown));
    QVERIFY2(shownClear(field, field.font(), shown), qPrintable(name));
    const int pixels = field.font().pixelSize();
    if (font == u"designed") {
        QCOMPARE(field.font(), designed);
    } else {
        QCOMPARE(QFontInfo(field.font()).family(), Narrow);
        QVERIFY2(!shownClear(field, designed, field.text()), "the designed font would do");
        if (font == u"floor") QCOMPARE(pixels, FloorPixels);
        QVERIFY2(pixels >= FloorPixels && pixels <= DesignedPixels, qPrintable(name));
        if (font == u"narrow" && pixels < DesignedPixels)
            QVERIFY2(!shownClear(field, sized(field.font(), pixels + 1), field.text()),
                     qPrintable(name + u": a larger size would do"_s));
    }
    // Whole, it needs no tip; shortened, the tip holds it whole.
    QCOMPARE(field.toolTip(), shown == field.text() ? QString() : field.text());
}

} // namespace

void FittedResultsTest::resultsShowTheirWholeNumber_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("font");
    const char* bore = "PsiText=10 ForceText=12345.6 SafetyText=1 BoreButton";
    addRow(bore, "AreaText", "1234.56", "narrow");
    addRow(bore, "BoreInchText", "39.66", "designed");
    addRow("PsiText=80 ForceText=1000 SafetyText=2 BoreButton", "BoreInchText", "5.64", "designed");
    addRow("PsiText=80 ForceText=1000 SafetyText=2 BoreButton", "BoreMMText", "143", "designed");
    const char* force = "ForcePsi=90 BoreForce=8 RodForceText=1.375 ForceButton";
    addRow(force, "PushForce", "4521.6", "narrow");
    addRow(force, "PullForce", "4388.03", "narrow");
    addRow("ForcePsi=80 BoreForce=2 RodForceText=0.625 ForceButton", "PullForce", "226.67",
           "narrow");
    addRow("ForcePsi=90 BoreForce=12.1 RodForceText=1.375 ForceButton", "PushForce", "10343.87",
           "narrow");
    const char* huge = "ForcePsi=80 BoreForce=543.21 RodForceText=1 ForceButton";
    addRow(huge, "PushForce", "\u2026", "floor");
    addRow(huge, "PullForce", "\u2026", "floor");
    addRow("ForcePsi=60 BoreForce=1 RodForceText=2 ForceButton", "PullForce", "-141.3", "designed");
    const char* cv = "Psi2Text=80 TempText=68 BoreText=5 StrokeText=60 TimeText=0.5 NumCylText=10 "
                     "PSIDropText=5 CvButton CumFlow CumFlow CumFlow";
    addRow(cv, "VolumeText", "11775", "designed");
    addRow(cv, "CfmText", "5805.73", "narrow");
    addRow(cv, "UserDropText", "280.218", "narrow");
    addRow(cv, "CumCfmText", "17417.19", "narrow");
    addRow("PsidCvEdit=0.0003 PsidButton", "PsidEdit", "60531.50", "narrow");
}

void FittedResultsTest::resultsShowTheirWholeNumber() {
    QFETCH(bool, comma);
    QFETCH(QStringList, steps);
    QFETCH(QString, field);
    QFETCH(QString, shown);
    QFETCH(QString, font);
    useSeparator(comma);
    RunningProgram program;
    ModalCatcher boxes;
    QLineEdit* entry = program.entry(field);
    const QFont designed = entry->font();
    QCOMPARE(designed.pixelSize(), DesignedPixels);
    enter(program, steps);
    QVERIFY(boxes.boxes().isEmpty());
    checkShown(*entry, designed, shown, font);
}

void FittedResultsTest::shortenedResultIsTakenWhole_data() {
    QTest::addColumn<bool>("comma");
    QTest::newRow("point") << false;
    QTest::newRow("comma") << true;
}

void FittedResultsTest::shortenedResultIsTakenWhole() {
    QFETCH(bool, comma);
    useSeparator(comma);
    const QString whole = comma ? u"18530842,14"_s : u"18530842.14"_s;
    RunningProgram program;
    enter(program, {u"ForcePsi=80"_s, u"BoreForce="_s + (comma ? u"543,21"_s : u"543.21"_s),
                    u"RodForceText=1"_s, u"ForceButton"_s});
    QLineEdit* field = program.entry("PushForce");
    QCOMPARE(field->text(), whole);
    QCOMPARE(field->toolTip(), whole);
    QVERIFY(!seenAs(*field, whole));

    const QImage unselected = field->grab().toImage();
    QTest::mouseDClick(field, Qt::LeftButton, {}, field->rect().center());
    QCOMPARE(field->selectedText(), whole);
    QVERIFY2(field->grab().toImage() != unselected, "the selection does not show");
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), whole);

    QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), whole);
}

void FittedResultsTest::fittingFollowsFailureAndReset_data() {
    QTest::addColumn<bool>("comma");
    QTest::newRow("point") << false;
    QTest::newRow("comma") << true;
}

// A failed calculation leaves the results it did not reach as they were shown; a result
// that fits again, after a calculation or Reset, is back in the designed font.
void FittedResultsTest::fittingFollowsFailureAndReset() {
    QFETCH(bool, comma);
    useSeparator(comma);
    const auto local = [comma](QString text) { return comma ? text.replace(u'.', u',') : text; };
    RunningProgram program;
    ModalCatcher boxes;
    const QFont designed = program.entry("PushForce")->font();

    enter(program, {u"ForcePsi=80"_s, local(u"BoreForce=543.21"_s), u"RodForceText=1"_s,
                    u"ForceButton"_s, u"RodForceText=x"_s, u"ForceButton"_s});
    QCOMPARE(boxes.take().size(), 1);
    checkShown(*program.entry("PushForce"), designed, Ellipsis, u"floor"_s);
    enter(program, {u"BoreForce=4"_s, u"RodForceText=1"_s, u"ForceButton"_s});
    checkShown(*program.entry("PushForce"), designed, local(u"1004.8"_s), u"narrow"_s);
    checkShown(*program.entry("PullForce"), designed, u"942"_s, u"designed"_s);

    // The general error report after the area: the bores keep their fitted texts.
    enter(program,
          {u"PsiText=10"_s, local(u"ForceText=12345.6"_s), u"SafetyText=1"_s, u"BoreButton"_s,
           u"PsiText=-60"_s, u"ForceText=100"_s, local(u"SafetyText=1.5"_s), u"BoreButton"_s});
    QCOMPARE(boxes.take().size(), 1);
    checkShown(*program.entry("AreaText"), designed, local(u"-2.5"_s), u"designed"_s);
    checkShown(*program.entry("BoreInchText"), designed, local(u"39.66"_s), u"designed"_s);

    enter(program, {u"Psi2Text=80"_s, u"BoreText=5"_s, u"StrokeText=60"_s, local(u"TimeText=0.5"_s),
                    u"NumCylText=10"_s, u"CvButton"_s, u"CumFlow"_s, u"CumFlow"_s, u"CumFlow"_s});
    checkShown(*program.entry("CumCfmText"), designed, local(u"17417.19"_s), u"narrow"_s);
    enter(program, {u"Reset"_s});
    checkShown(*program.entry("CumCfmText"), designed, u"0"_s, u"designed"_s);
    QVERIFY(boxes.boxes().isEmpty());
}

QTEST_MAIN(FittedResultsTest)
#include "FittedResultsTest.moc"
