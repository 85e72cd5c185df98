#include "support/RunningProgram.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QDateEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QtTest>

using namespace Qt::StringLiterals;

// The window used from the keyboard alone.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void ctrlTabChangesSheetFromEveryControl_data();
    void ctrlTabChangesSheetFromEveryControl();
    void tabVisitsExactlyTheDesignedStops_data();
    void tabVisitsExactlyTheDesignedStops();
    void datePickerPartsAreReachedWithArrows();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void f10OpensTheMenuBar();
    void calendarOpensFromTheKeyboard_data();
    void calendarOpensFromTheKeyboard();
    void shiftF10OpensTheContextMenu_data();
    void shiftF10OpensTheContextMenu();
    void clickingATabKeepsTheKeyboard_data();
    void clickingATabKeepsTheKeyboard();
    void resultsTakeTheFocusByClick_data();
    void resultsTakeTheFocusByClick();
    void clickedResultCopiesItself_data();
    void clickedResultCopiesItself();
};

namespace {

// Qt's own object name for the tab bar inside a QTabWidget, so the tab row can be compared by name
// like the designed controls.
const QString TabRow = QStringLiteral("qt_tabwidget_tabbar");

// Must come before focus is set and keys are pressed: without an active window the application has
// no focus widget, and press() would have no target.
void activate() {
    Velmora->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Velmora));
}

// Gives an empty string when nothing has the focus, so a lost focus shows up as a name mismatch in
// the comparison and not as a null dereference.
QString focusName() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// Looks up the focus widget anew at each call, so a run of Tab presses follows the focus from stop
// to stop. Something must hold the focus when it is called.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

} // namespace

void KeyboardTest::ctrlTabChangesSheetFromEveryControl_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("back");
    QTest::addColumn<QString>("sheet");
    const auto row = [](const char* control, bool back, const char* sheet) {
        QTest::addRow("%s, %s", control, back ? "back" : "next")
            << QString::fromLatin1(control) << back << QString::fromLatin1(sheet);
    };
    for (const char* control : {"PsiText", "BoreButton", "AreaText", "Memo1", "DateTimePicker1"}) {
        row(control, false, "ForceSheet");
        row(control, true, "CvSheet");
    }
    for (const char* control :
         {"ForceInch", "PushForce", "NFPA", "DISPOSABLE", "ISO", "Memo2", "DateTimePicker2"}) {
        row(control, false, "CvSheet");
        row(control, true, "BoreSheet");
    }
    for (const char* control :
         {"boreinch", "CvButton", "UserDropText", "CumCfmText", "Memo3", "DateTimePicker3"}) {
        row(control, false, "BoreSheet");
        row(control, true, "ForceSheet");
    }
}

void KeyboardTest::ctrlTabChangesSheetFromEveryControl() {
    QFETCH(QString, control);
    QFETCH(bool, back);
    QFETCH(QString, sheet);
    RunningProgram program;
    activate();
    QWidget* start = program.control(control);
    program.reveal(start);
    start->setFocus(Qt::TabFocusReason);
    // Makes sure the key really starts from the control under test; otherwise a sheet change could
    // be credited to the wrong widget.
    QCOMPARE(QApplication::focusWidget(), start);

    // A synthetic key event is delivered as given, so the backward step has to be sent as Backtab
    // with Shift, which is how Qt reports Shift+Tab.
    if (back)
        press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    else
        press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(program.control<QTabWidget>("PageControl1")->currentWidget()->objectName(), sheet);
}

void KeyboardTest::tabVisitsExactlyTheDesignedStops_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("stops");
    const auto row = [](const char* sheet, const QStringList& stops) {
        QTest::newRow(sheet) << QString::fromLatin1(sheet) << stops;
    };
    // The bore sheet's group box is a stop of its own, before the entries it holds.
    const QStringList bore{u"BoreSize"_s,   u"PsiText"_s, u"ForceText"_s,      u"SafetyText"_s,
                           u"BoreButton"_s, u"Memo1"_s,   u"DateTimePicker1"_s};
    // Of a group of unit buttons only the selected one is a stop.
    const QStringList force{u"PushForce"_s,   u"PullForce"_s, u"ForceInch"_s,
                            u"ForcePsi"_s,    u"BoreForce"_s, u"RodForceText"_s,
                            u"ForceButton"_s, u"NFPA"_s,      u"DISPOSABLE"_s,
                            u"ISO"_s,         u"Memo2"_s,     u"DateTimePicker2"_s};
    const QStringList cv{u"Psi2Text"_s, u"TempText"_s,       u"BoreText"_s,   u"StrokeText"_s,
                         u"TimeText"_s, u"boreinch"_s,       u"NumCylText"_s, u"PSIDropText"_s,
                         u"CvButton"_s, u"CumFlow"_s,        u"Reset"_s,      u"UserDropText"_s,
                         u"Memo3"_s,    u"DateTimePicker3"_s};
    row("BoreSheet", bore);
    row("ForceSheet", force);
    row("CvSheet", cv);
}

// From the tab row round the sheet and back to the tab row, forwards and backwards, with
// no stop that shows nothing (such as the scroll area around the sheets).
void KeyboardTest::tabVisitsExactlyTheDesignedStops() {
    QFETCH(QString, sheet);
    QFETCH(QStringList, stops);
    RunningProgram program;
    activate();
    auto* pages = program.control<QTabWidget>("PageControl1");
    // The sheet is made current first, since controls on a page that is not showing can't be
    // reached with Tab.
    pages->setCurrentWidget(program.control(sheet));
    pages->tabBar()->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusName(), TabRow);

    QStringList forwards;
    // One press more than there are stops: the bore sheet's 7 stops take 8 presses, the last
    // landing on the tab row again. A missing, extra or swapped stop changes the recorded list.
    for (qsizetype i = 0; i <= stops.size(); ++i) {
        press(Qt::Key_Tab);
        forwards << focusName();
    }
    QCOMPARE(forwards, stops + QStringList{TabRow});

    // Starts from the tab row, where the forward round has just ended, so no focus has to be set
    // again.
    QStringList backwards;
    for (qsizetype i = 0; i <= stops.size(); ++i) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        backwards << focusName();
    }
    QStringList reversed(stops.rbegin(), stops.rend());
    QCOMPARE(backwards, reversed + QStringList{TabRow});
}

void KeyboardTest::datePickerPartsAreReachedWithArrows() {
    // Set before the program starts, because widgets pick up the default locale when they are
    // created.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); // dd/MM/yyyy
    RunningProgram program;
    activate();
    auto* picker = program.control<QDateEdit>("DateTimePicker1");
    picker->setFocus(Qt::TabFocusReason);
    picker->setCurrentSectionIndex(0);
    QCOMPARE(picker->currentSection(), QDateTimeEdit::DaySection);

    // The day takes two digits and a slash, so three steps move the cursor from position 0 to
    // position 3, where the month begins.
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Right);
    QCOMPARE(picker->currentSection(), QDateTimeEdit::MonthSection);
    press(Qt::Key_Up);
    // Up has stepped the month, from 1 January to 1 February; had the day still been current, the
    // date would be 2 January.
    QCOMPARE(picker->date(), QDate(2003, 2, 1));
    QCOMPARE(QApplication::focusWidget(), picker);
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    QLocale::setDefault(QLocale::system());
}

void KeyboardTest::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("result");
    QTest::newRow("Get Bore Size, Return") << "BoreButton" << int(Qt::Key_Return) << "AreaText";
    QTest::newRow("Get Force, keypad Enter") << "ForceButton" << int(Qt::Key_Enter) << "PushForce";
    QTest::newRow("Get Cv Factor, Return") << "CvButton" << int(Qt::Key_Return) << "VolumeText";
}

// As Space does, and as a user of other desktop programs expects.
void KeyboardTest::enterPressesTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, result);
    RunningProgram program;
    activate();
    QWidget* pressed = program.control(button);
    program.reveal(pressed);
    pressed->setFocus(Qt::TabFocusReason);
    // The result starts empty, so any text found after the key press must come from the
    // calculation.
    QCOMPARE(program.text(result), QString());
    // Keypad Enter is a key of its own in Qt and arrives with the keypad modifier, unlike Return.
    press(Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QVERIFY(!program.text(result).isEmpty());
    QCOMPARE(QApplication::focusWidget(), pressed);
}

void KeyboardTest::f10OpensTheMenuBar() {
    RunningProgram program;
    activate();
    program.entry("PsiText")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_F10);
    QMenuBar* bar = Velmora->menuBar();
    auto* file = bar->findChild<QMenu*>(QStringLiteral("File1"));
    QCOMPARE(bar->activeAction(), file->menuAction());
    // Polled, as the menu may become visible only after further events are handled.
    QTRY_VERIFY(file->isVisible());
    // Esc goes back where F10 was pressed.
    QTest::keyClick(file, Qt::Key_Escape);
    QTRY_COMPARE(bar->activeAction(), nullptr);
    // Asks the window for its own focus widget, which it remembers even while it is not the active
    // window.
    QCOMPARE(Velmora->focusWidget(), program.entry("PsiText"));
}

void KeyboardTest::calendarOpensFromTheKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
    QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
}

void KeyboardTest::calendarOpensFromTheKeyboard() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    RunningProgram program;
    activate();
    auto* picker = program.control<QDateEdit>("DateTimePicker2");
    program.reveal(picker);
    picker->setFocus(Qt::TabFocusReason);
    press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCalendarWidget* calendar = picker->calendarWidget();
    QTRY_VERIFY(calendar->isVisible());
    // Opening must not change the value: a plain Down would step the date instead of showing the
    // calendar.
    QCOMPARE(picker->date(), QDate(2003, 1, 1));
    // Esc closes it, the date as it was and the focus back on the picker.
    press(Qt::Key_Escape);
    QTRY_VERIFY(!calendar->isVisible());
    QCOMPARE(picker->date(), QDate(2003, 1, 1));
    QCOMPARE(QApplication::focusWidget(), picker);
}

void KeyboardTest::shiftF10OpensTheContextMenu_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("entry") << "PsiText";
    QTest::newRow("notes") << "Memo2";
}

// Where a right click opens a menu, Shift+F10 opens the same one.
void KeyboardTest::shiftF10OpensTheContextMenu() {
    QFETCH(QString, control);
    RunningProgram program;
    activate();
    QWidget* focused = program.control(control);
    program.reveal(focused);
    focused->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(focused, u"12"_s); // something to select or undo
    press(Qt::Key_F10, Qt::ShiftModifier);
    // The cast also proves that the popup is a menu, which the static_cast below relies on.
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* menu = static_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu->actions().size() > 3); // Undo, Redo, Cut, Copy, Paste, ...
    // It starts on its first item that can be chosen, which a screen reader then says.
    QTRY_VERIFY(menu->activeAction());
    QVERIFY(menu->activeAction()->isEnabled());
    // An open popup takes the keyboard input, so it is closed before the row ends.
    menu->close();
}

void KeyboardTest::clickingATabKeepsTheKeyboard_data() {
    QTest::addColumn<QString>("focused");
    QTest::newRow("from a button") << "BoreButton";
    QTest::newRow("from an entry") << "PsiText";
    QTest::newRow("from a result") << "AreaText";
    QTest::newRow("from the tab row") << TabRow;
}

// A click on a tab puts the focus on the tab row, from where the arrow keys change sheets.
void KeyboardTest::clickingATabKeepsTheKeyboard() {
    QFETCH(QString, focused);
    RunningProgram program;
    activate();
    auto* pages = program.control<QTabWidget>("PageControl1");
    program.control(focused)->setFocus(Qt::OtherFocusReason);
    QCOMPARE(focusName(), focused);
    const int force = pages->indexOf(program.control("ForceSheet"));
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {},
                      pages->tabBar()->tabRect(force).center());
    QCOMPARE(pages->currentIndex(), force);
    QCOMPARE(focusName(), TabRow);
    press(Qt::Key_Right);
    QCOMPARE(pages->currentWidget(), program.control("CvSheet"));
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    QCOMPARE(pages->currentWidget(), program.control("BoreSheet"));
    QCOMPARE(focusName(), TabRow);
}

void KeyboardTest::resultsTakeTheFocusByClick_data() {
    QTest::addColumn<QString>("result");
    for (const char* result : {"AreaText", "BoreInchText", "BoreMMText", "PushForce", "PullForce",
                               "VolumeText", "CfmText", "UserDropText", "CumCfmText"})
        QTest::newRow(result) << result;
}

// Whether a Tab stop or not (tabVisitsExactlyTheDesignedStops), a result takes a click.
void KeyboardTest::resultsTakeTheFocusByClick() {
    QFETCH(QString, result);
    RunningProgram program;
    activate();
    QLineEdit* field = program.entry(result);
    program.reveal(field);
    QTest::mouseClick(field, Qt::LeftButton);
    QCOMPARE(focusName(), result);
}

void KeyboardTest::clickedResultCopiesItself_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("selectedFirst");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("copied");
    QTest::newRow("point, bore") << false << "BoreButton"
                                 << "ForceText"
                                 << "BoreInchText"
                                 << "5.64";
    QTest::newRow("comma, bore") << true << "BoreButton"
                                 << "ForceText"
                                 << "BoreInchText"
                                 << "5,64";
    QTest::newRow("point, volume") << false << "CvButton"
                                   << "Psi2Text"
                                   << "VolumeText"
                                   << "3.14";
    QTest::newRow("comma, volume") << true << "CvButton"
                                   << "Psi2Text"
                                   << "VolumeText"
                                   << "3,14";
    QTest::newRow("point, pull") << false << "ForceButton"
                                 << "BoreForce"
                                 << "PullForce"
                                 << "170";
}

// With all of an entry selected, a double click on a result and Ctrl+C (or Ctrl+Insert)
// copy the result: the entry's highlight is gone, as the result's is once it is left.
void KeyboardTest::clickedResultCopiesItself() {
    QFETCH(bool, comma);
    QFETCH(QString, button);
    QFETCH(QString, selectedFirst);
    QFETCH(QString, result);
    QFETCH(QString, copied);
    QLocale::setDefault(comma ? QLocale(QLocale::German, QLocale::Germany)
                              : QLocale(QLocale::English, QLocale::UnitedStates));
    RunningProgram program;
    QLocale::setDefault(QLocale::system());
    activate();
    if (button == u"BoreButton") {
        program.type("PsiText", "80");
        program.type("ForceText", "1000");
        program.type("SafetyText", "2");
    }
    program.click(button);
    QLineEdit* entry = program.entry(selectedFirst);
    QLineEdit* field = program.entry(result);
    entry->setFocus(Qt::MouseFocusReason);
    entry->selectAll();
    QGuiApplication::clipboard()->setText(u"something else"_s);

    QTest::mouseDClick(field, Qt::LeftButton, {}, field->rect().center());
    QCOMPARE(focusName(), result);
    QCOMPARE(field->selectedText(), copied);
    QVERIFY(!entry->hasSelectedText());
    press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QGuiApplication::clipboard()->setText(u"something else"_s);
    press(Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);

    QTest::mouseClick(entry, Qt::LeftButton);
    QCOMPARE(focusName(), selectedFirst);
    QVERIFY(!field->hasSelectedText());
}

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
