#include "app/EntryRules.h"
#include "support/RunningProgram.h"
#include "support/ShownText.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QtTest>

using namespace Qt::StringLiterals;

// The pressure, bore and unit entries that follow each other between sheets.
class MirroringTest : public QObject {
    Q_OBJECT

private slots:
    void pressureTypedOnBoreOrCvSheetReachesAllThree_data();
    void pressureTypedOnBoreOrCvSheetReachesAllThree();
    void forcePressureFollowsAtTheNextSheetSwitch_data();
    void forcePressureFollowsAtTheNextSheetSwitch();
    void sheetSwitchWithEqualPressuresChangesNothing();
    void typingMidTextKeepsTheCaret_data();
    void typingMidTextKeepsTheCaret();
    void forceBoreAndUnitReachTheCvSheetOnly();
    void clickingTheSelectedUnitCopiesNothing();
    void settingTheSameTextKeepsTheSelection();
    void mirroredPressureShowsItsFirstDigits_data();
    void mirroredPressureShowsItsFirstDigits();
    void designedTextsShowFromTheirStart_data();
    void designedTextsShowFromTheirStart();
};

void MirroringTest::pressureTypedOnBoreOrCvSheetReachesAllThree_data() {
    QTest::addColumn<QString>("typedInto");
    QTest::addColumn<QString>("text");
    // The empty, lettered and blank-filled rows show that text is copied character for character,
    // with no trimming and no check that it is a number.
    for (const char* entry : {"PsiText", "Psi2Text"}) {
        QTest::addRow("%s number", entry) << entry << "75";
        QTest::addRow("%s empty", entry) << entry << "";
        QTest::addRow("%s letters", entry) << entry << "abc";
        QTest::addRow("%s blanks", entry) << entry << "  8 0 ";
    }
}

void MirroringTest::pressureTypedOnBoreOrCvSheetReachesAllThree() {
    QFETCH(QString, typedInto);
    QFETCH(QString, text);
    RunningProgram program;
    // ForcePsi is typed into in neither row, so it counts what arrives by mirroring alone.
    QSignalSpy forceChanges(program.entry("ForcePsi"), &QLineEdit::textChanged);
    program.type(typedInto, text);
    for (const char* entry : {"PsiText", "ForcePsi", "Psi2Text"})
        QCOMPARE(program.text(entry), text);
    // Each keystroke (the first replacing the selection) is one real change there, no more.
    QCOMPARE(forceChanges.count(), text.isEmpty() ? 1 : text.size());
}

void MirroringTest::forcePressureFollowsAtTheNextSheetSwitch_data() {
    QTest::addColumn<QString>("switchTo");
    QTest::newRow("to the bore sheet") << "BoreSheet";
    QTest::newRow("to the Cv sheet") << "CvSheet";
    // An empty sheet name stands for Ctrl+Tab in place of a click on a tab.
    QTest::newRow("by keyboard") << "";
}

void MirroringTest::forcePressureFollowsAtTheNextSheetSwitch() {
    QFETCH(QString, switchTo);
    RunningProgram program;
    program.type("ForcePsi", "80");
    // Before the switch, the other two still hold the 60 they started with.
    QCOMPARE(program.text("PsiText"), QStringLiteral("60"));
    QCOMPARE(program.text("Psi2Text"), QStringLiteral("60"));

    auto* pages = program.control<QTabWidget>("PageControl1");
    if (switchTo.isEmpty())
        QTest::keyClick(program.entry("ForcePsi"), Qt::Key_Tab, Qt::ControlModifier);
    else
        QTest::mouseClick(
            pages->tabBar(), Qt::LeftButton, {},
            pages->tabBar()->tabRect(pages->indexOf(program.control(switchTo))).center());
    QVERIFY(pages->currentWidget() != program.control("ForceSheet"));
    for (const char* entry : {"PsiText", "ForcePsi", "Psi2Text"})
        QCOMPARE(program.text(entry), QStringLiteral("80"));
}

void MirroringTest::sheetSwitchWithEqualPressuresChangesNothing() {
    RunningProgram program;
    QList<QSignalSpy*> spies;
    for (const char* entry : {"PsiText", "ForcePsi", "Psi2Text", "BoreText"})
        spies << new QSignalSpy(program.entry(entry), &QLineEdit::textChanged);
    auto* pages = program.control<QTabWidget>("PageControl1");
    // Starts from the bore sheet and comes back to it, so all three steps are real changes of
    // sheet. The bore entry is watched too, as a switch must not carry it.
    for (const char* sheet : {"ForceSheet", "CvSheet", "BoreSheet"})
        pages->setCurrentWidget(program.control(sheet));
    for (QSignalSpy* spy : spies)
        QCOMPARE(spy->count(), 0);
    qDeleteAll(spies);
}

void MirroringTest::typingMidTextKeepsTheCaret_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("bore sheet pressure") << "PsiText";
    QTest::newRow("Cv sheet pressure") << "Psi2Text";
}

void MirroringTest::typingMidTextKeepsTheCaret() {
    QFETCH(QString, entry);
    RunningProgram program;
    QLineEdit* edit = program.entry(entry);
    program.reveal(edit);
    edit->setFocus();
    edit->setCursorPosition(1);
    // A 5 typed after the 6 of "60" gives "650" with the caret at 2. Had the mirrored text been
    // set again on this entry, the caret would have jumped to the end, at 3.
    QTest::keyClick(edit, Qt::Key_5);
    QCOMPARE(edit->text(), QStringLiteral("650"));
    QCOMPARE(edit->cursorPosition(), 2);
    // A selection made while typing survives the chain too.
    edit->setSelection(0, 2);
    // The selection covers "65" with its moving end at 2, so Shift+Right takes in the 0 as well.
    // The next key then replaces all three characters.
    QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(edit->selectedText(), QStringLiteral("650"));
    QTest::keyClick(edit, Qt::Key_7);
    QCOMPARE(edit->text(), QStringLiteral("7"));
    QCOMPARE(edit->cursorPosition(), 1);
    for (const char* other : {"PsiText", "ForcePsi", "Psi2Text"})
        QCOMPARE(program.text(other), QStringLiteral("7"));
}

void MirroringTest::forceBoreAndUnitReachTheCvSheetOnly() {
    RunningProgram program;
    program.type("BoreForce", "50");
    program.click("ForceMM");
    // The Cv sheet takes over both values at once, without a change of sheet.
    QCOMPARE(program.text("BoreText"), QStringLiteral("50"));
    QVERIFY(program.control<QRadioButton>("boremm")->isChecked());

    // Edits on the Cv sheet never travel back.
    program.type("BoreText", "3");
    program.click("boreinch");
    QCOMPARE(program.text("BoreForce"), QStringLiteral("50"));
    QVERIFY(program.control<QRadioButton>("ForceMM")->isChecked());

    // The next change of the force sheet's bore brings both bore and unit over again.
    program.type("BoreForce", "63");
    // The unit had been set back to inches on the Cv sheet, so this shows that a change of bore
    // alone brings the unit along.
    QCOMPARE(program.text("BoreText"), QStringLiteral("63"));
    QVERIFY(program.control<QRadioButton>("boremm")->isChecked());

    // A change of unit carries the bore text too; a sheet switch carries neither.
    program.type("BoreText", "9");
    program.click("ForceInch");
    // The 9 typed on the Cv sheet gives way to the force sheet's 63, although only the unit was
    // clicked.
    QCOMPARE(program.text("BoreText"), QStringLiteral("63"));
    QVERIFY(program.control<QRadioButton>("boreinch")->isChecked());
    program.type("BoreText", "9");
    program.reveal(program.control("ForceSheet"));
    program.reveal(program.control("CvSheet"));
    QCOMPARE(program.text("BoreText"), QStringLiteral("9"));
}

void MirroringTest::clickingTheSelectedUnitCopiesNothing() {
    RunningProgram program;
    program.type("BoreText", "7");
    program.click("ForceInch"); // already selected
    // Clicking a radio button that is already checked still emits clicked() but not toggled(). A
    // copy made on every click would overwrite the 7.
    QCOMPARE(program.text("BoreText"), QStringLiteral("7"));
    QTest::keyClick(program.control("ForceInch"), Qt::Key_Space);
    QCOMPARE(program.text("BoreText"), QStringLiteral("7"));
}

// Qt's setText moves the caret even when the text stays; the mirroring must not.
void MirroringTest::settingTheSameTextKeepsTheSelection() {
    // A bare line edit is enough, as setEntryText is tested here without the sheets and their
    // mirroring.
    QLineEdit edit(QStringLiteral("60"));
    QSignalSpy changes(&edit, &QLineEdit::textChanged);
    edit.setCursorPosition(1);
    edit.setSelection(0, 1);
    setEntryText(&edit, QStringLiteral("60"));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(edit.selectedText(), QStringLiteral("6"));
    setEntryText(&edit, QStringLiteral("61"));
    // Exactly one change in total: the equal text gave none and the different text gave one.
    QCOMPARE(changes.count(), 1);
}

void MirroringTest::mirroredPressureShowsItsFirstDigits_data() {
    QTest::addColumn<QString>("typedInto");
    QTest::addColumn<QString>("text");
    for (const char* entry : {"PsiText", "Psi2Text", "ForcePsi"}) {
        QTest::addRow("%s, point", entry) << entry << "1234567890.25";
        QTest::addRow("%s, comma", entry) << entry << "1234567890,25";
    }
}

// The entries that take the text show it from its first digit; the one typed into keeps
// its caret where the typing left it.
void MirroringTest::mirroredPressureShowsItsFirstDigits() {
    QFETCH(QString, typedInto);
    QFETCH(QString, text);
    RunningProgram program;
    program.type(typedInto, text);
    QLineEdit* typed = program.entry(typedInto);
    QCOMPARE(typed->cursorPosition(), int(text.size()));
    // The force sheet's pressure goes to the others at the next switch of sheet.
    if (typedInto == u"ForcePsi") program.reveal(program.control("CvSheet"));
    for (const char* name : {"PsiText", "ForcePsi", "Psi2Text"}) {
        QLineEdit* entry = program.entry(name);
        QCOMPARE(entry->text(), text);
        QVERIFY2(seenCut(*entry), name);
        if (entry == typed) continue;
        program.reveal(entry);
        QVERIFY2(seenFromStart(*entry), name);
        QCOMPARE(entry->cursorPosition(), 0);
    }
    QCOMPARE(typed->cursorPosition(), int(text.size()));
}

void MirroringTest::designedTextsShowFromTheirStart_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("point") << "en_US";
    QTest::newRow("comma") << "de_DE";
}

// As the design sets them, the caret before the first character as for any text the
// program sets; the safety factor and rod are rewritten with the user's separator.
void MirroringTest::designedTextsShowFromTheirStart() {
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    RunningProgram program;
    QLocale::setDefault(QLocale::system());
    QStringList caretAfterStart;
    for (QLineEdit* entry : Velmora->findChildren<QLineEdit*>())
        if (entry->cursorPosition() != 0 && !entry->objectName().startsWith(u"qt_"_s))
            caretAfterStart << entry->objectName();
    QVERIFY2(caretAfterStart.isEmpty(), qPrintable(caretAfterStart.join(u' ')));
    QCOMPARE(program.text("SafetyText"), locale == u"de_DE" ? u"1,5"_s : u"1.5"_s);
}

QTEST_MAIN(MirroringTest)
#include "MirroringTest.moc"
