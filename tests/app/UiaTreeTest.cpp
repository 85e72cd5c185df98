#include "support/RunningProgram.h"
#include "support/UiaRecording.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

// What Windows screen readers are given of each control through UI Automation, with the real
// windows of Qt's windows platform, in the user's regional settings: the provider tree the
// program hands over, recorded by the stand-in uiautomationcore.dll.
class UiaTreeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { program.reset(); }

    void valuesAreWhole_data();
    void valuesAreWhole();
    void unitsAreNamedOrDescribed_data();
    void unitsAreNamedOrDescribed();
    void namesFollowTheChosenUnit();
    void memosHoldTheirText_data();
    void memosHoldTheirText();
    void linksAreHyperlinksToTheirAddress_data();
    void linksAreHyperlinksToTheirAddress();
    void focusIsOnTheFocusedControl();

private:
    // The tree of the main window with the control's sheet on show.
    QList<UiaElement> treeShowing(const QString& control) const {
        program->reveal(program->control(control));
        return uia.tree(Velmora);
    }

    UiaRecording uia;
    std::unique_ptr<RunningProgram> program;
};

void UiaTreeTest::initTestCase() {
    QVERIFY2(uia.loaded(), "the system folder's uiautomationcore.dll is not the recorder "
                           "(WINE_NATIVE_DLLS names it for this test)");
}

void UiaTreeTest::init() {
    program = std::make_unique<RunningProgram>();
    QVERIFY2(Velmora->windowHandle() && Velmora->windowHandle()->handle(),
             "no native window: Qt's windows platform under Wine needs an X display, for the "
             "Wine session too (scripts/test-windows starts one)");
    Velmora->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Velmora));
}

void UiaTreeTest::valuesAreWhole_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("Get Bore Size")
        << "BoreButton" << QStringList{}
        << QStringList{u"AreaText=2.5"_s, u"BoreInchText=1.78"_s, u"BoreMMText=45"_s};
    // The pull force is wider than its field.
    QTest::newRow("Get Force") << "ForceButton"
                               << QStringList{u"ForcePsi=90"_s, u"BoreForce=8"_s,
                                              u"RodForceText=1.375"_s}
                               << QStringList{u"PushForce=4521.6"_s, u"PullForce=4388.03"_s};
    QTest::newRow("Get Cv Factor")
        << "CvButton" << QStringList{}
        << QStringList{u"VolumeText=3.14"_s, u"CfmText=0.62"_s, u"UserDropText=0.034"_s};
}

// Every entry and result of the sheet has its whole text as its value, and is read-only as it
// is for the keyboard.
void UiaTreeTest::valuesAreWhole() {
    QFETCH(QString, button);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, results);
    for (const QString& entry : typed)
        program->type(entry.section(u'=', 0, 0), regional(entry.section(u'=', 1)));
    program->click(button);
    const QList<UiaElement> tree = uia.tree(Velmora);
    for (const QString& result : results) {
        const UiaElement* element = uiaElement(tree, result.section(u'=', 0, 0));
        QVERIFY2(element && element->hasValue, qPrintable(result));
        QCOMPARE(element->value, regional(result.section(u'=', 1)));
    }
    int entries = 0;
    for (const UiaElement& element : tree) {
        auto* edit = Velmora->findChild<QLineEdit*>(element.objectName());
        if (element.type != u"Edit" || !edit) continue;
        ++entries;
        QCOMPARE(element.value, edit->text());
        QCOMPARE(element.readOnly, edit->isReadOnly());
    }
    QVERIFY2(entries >= 5, qPrintable(QString::number(entries)));
}

void UiaTreeTest::unitsAreNamedOrDescribed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const auto row = [](const char* control, const char* name, const char* description) {
        QTest::newRow(control) << QString::fromLatin1(name) << QString::fromLatin1(description);
    };
    row("PsiText", "Air Pressure", "PSI");
    row("ForceText", "Force Required", "Pounds");
    row("AreaText", "Area Required", "Sq. Inches");
    row("BoreInchText", "Minimum Bore Size in Inches", "Inches");
    row("BoreMMText", "Minimum Bore Size in Millimeters", "Millimeters");
    row("ForcePsi", "Air Pressure", "PSI");
    row("BoreForce", "Cylinder Bore in Inches", "");
    row("RodForceText", "Rod Diameter in Inches", "");
    row("PushForce", "Force (Push)", "Pounds");
    row("PullForce", "Force (Pull)", "Pounds");
    row("Psi2Text", "Air Pressure", "PSI");
    row("TempText", "Room Temperature", "Degrees F");
    row("BoreText", "Cylinder Bore in Inches", "");
    row("StrokeText", "Stroke Length", "Inches");
    row("TimeText", "Stroke Time", "Seconds");
    row("PSIDropText", "Pressure Drop", "PSI");
    row("VolumeText", "Volume", "Cubic Inches");
    row("UserDropText", "Cv Factor", "(5 psi drop)");
    row("CfmText", "Instantaneous Flow", "SCFM");
    row("CumCfmText", "Total System Flow", "SCFM");
}

// As on Linux: the unit a sheet shows beside an entry or result is in its name or, as UI
// Automation's full description, its description.
void UiaTreeTest::unitsAreNamedOrDescribed() {
    QFETCH(QString, name);
    QFETCH(QString, description);
    const QString control = QString::fromLatin1(QTest::currentDataTag());
    const QList<UiaElement> tree = treeShowing(control);
    const UiaElement* element = uiaElement(tree, control);
    QVERIFY(element);
    QCOMPARE(element->type, u"Edit"_s);
    QCOMPARE(element->name, name);
    QCOMPARE(element->description, description);
}

void UiaTreeTest::namesFollowTheChosenUnit() {
    const auto names = [this] {
        QStringList all;
        for (const char* entry : {"BoreForce", "RodForceText", "BoreText"}) {
            const QString control = QString::fromLatin1(entry);
            const QList<UiaElement> tree = treeShowing(control);
            const UiaElement* element = uiaElement(tree, control);
            all << (element ? element->name : QString());
        }
        return all;
    };
    program->click("ForceMM");
    QCOMPARE(names(),
             (QStringList{u"Cylinder Bore in Millimeters"_s, u"Rod Diameter in Millimeters"_s,
                          u"Cylinder Bore in Millimeters"_s}));
    program->click("ForceInch");
    QCOMPARE(names(), (QStringList{u"Cylinder Bore in Inches"_s, u"Rod Diameter in Inches"_s,
                                   u"Cylinder Bore in Inches"_s}));
    program->click("boremm");
    QCOMPARE(names().last(), u"Cylinder Bore in Millimeters"_s);
}

void UiaTreeTest::memosHoldTheirText_data() {
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("value");
    // The bore sheet's memo is designed with one empty line.
    QTest::newRow("as designed, one line break") << "Memo1"
                                                 << ""
                                                 << "\n";
    QTest::newRow("as designed, empty") << "Memo2"
                                        << ""
                                        << "";
    QTest::newRow("typed") << "Memo3"
                           << "Pipe 3/4\nsecond line"
                           << "Pipe 3/4\nsecond line";
}

// A memo's value is its text, or empty when it has none.
void UiaTreeTest::memosHoldTheirText() {
    QFETCH(QString, memo);
    QFETCH(QString, typed);
    QFETCH(QString, value);
    auto* edit = program->control<QPlainTextEdit>(memo);
    program->reveal(edit);
    edit->setFocus(Qt::TabFocusReason);
    const QStringList lines = typed.split(u'\n');
    for (qsizetype line = 0; line < lines.size(); ++line) {
        if (line) QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, lines[line]);
    }
    QCOMPARE(edit->toPlainText(), value);
    const QList<UiaElement> tree = uia.tree(Velmora);
    const UiaElement* element = uiaElement(tree, memo);
    QVERIFY(element && element->hasValue);
    QCOMPARE(element->name, u"Notes"_s);
    QCOMPARE(element->value, value);
}

void UiaTreeTest::linksAreHyperlinksToTheirAddress_data() {
    QTest::addColumn<QString>("link");
    QTest::newRow("bore sheet") << "UrlLabel1";
    QTest::newRow("force sheet") << "UrlLabel2";
    QTest::newRow("Cv sheet") << "UrlLabel3";
}

// A hyperlink a screen reader follows with the Invoke pattern, its address its value.
void UiaTreeTest::linksAreHyperlinksToTheirAddress() {
    QFETCH(QString, link);
    const QList<UiaElement> tree = treeShowing(link);
    const UiaElement* element = uiaElement(tree, link);
    QVERIFY(element);
    QCOMPARE(element->type, u"Hyperlink"_s);
    QCOMPARE(element->name, u"www.zorvell.example"_s);
    QCOMPARE(element->value, u"https://www.zorvell.example/"_s);
    QVERIFY(element->patterns.contains(u"Invoke"_s));
    QVERIFY(element->enabled);
    // Where it is on the screen, for a screen reader's click.
    QWidget* label = program->control(link);
    QCOMPARE(element->rect, QRect(label->mapToGlobal(QPoint(0, 0)), label->size()));
}

// Of the sheet's controls, only the one with the keyboard reports it.
void UiaTreeTest::focusIsOnTheFocusedControl() {
    program->entry("ForceText")->setFocus(Qt::TabFocusReason);
    const QList<UiaElement> tree = uia.tree(Velmora);
    QStringList focused;
    for (const UiaElement& element : tree)
        if (element.focused && element.type != u"Window" && element.type != u"Group")
            focused << element.objectName();
    QCOMPARE(focused, QStringList{u"ForceText"_s});
    const UiaElement* entry = uiaElement(tree, u"ForceText"_s);
    QVERIFY(entry->focusable && entry->enabled);
}

QTEST_MAIN(UiaTreeTest)
#include "UiaTreeTest.moc"
