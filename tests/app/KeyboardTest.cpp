#include "support/RunningProgram.h"

#include <QDateEdit>
#include <QTabBar>
#include <QtTest>

// The window used from the keyboard alone.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void ctrlTabChangesSheetFromEveryControl_data();
    void ctrlTabChangesSheetFromEveryControl();
    void tabVisitsExactlyTheDesignedStops_data();
    void tabVisitsExactlyTheDesignedStops();
    void datePickerPartsAreReachedWithArrows();
};

namespace {

const QString TabRow = QStringLiteral("qt_tabwidget_tabbar");

void activate() {
    Velmora->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Velmora));
}

QString focusName() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

} // namespace

void KeyboardTest::ctrlTabChangesSheetFromEveryControl_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("back");
    QTest::addColumn<QString>("sheet");
    const auto row = [](const char* control, bool back, const char* sheet) {
        QTest::newRow(qPrintable(QString::fromLatin1(control) + (back ? ", back" : ", next")))
            << QString::fromLatin1(control) << back << QString::fromLatin1(sheet);
    };
    for (const char* control : {"PsiText", "BoreButton", "Memo1", "DateTimePicker1"}) {
        row(control, false, "ForceSheet");
        row(control, true, "CvSheet");
    }
    for (const char* control :
         {"ForceInch", "PushForce", "NFPA", "DISPOSABLE", "ISO", "Memo2", "DateTimePicker2"}) {
        row(control, false, "CvSheet");
        row(control, true, "BoreSheet");
    }
    for (const char* control :
         {"boreinch", "CvButton", "UserDropText", "Memo3", "DateTimePicker3"}) {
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
    QCOMPARE(QApplication::focusWidget(), start);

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
        QTest::newRow(sheet) << QString(sheet) << stops;
    };
    const QStringList bore{"PsiText",    "ForceText", "SafetyText",
                           "BoreButton", "Memo1",     "DateTimePicker1"};
    // Of a group of unit buttons only the selected one is a stop.
    const QStringList force{"PushForce",  "PullForce",    "ForceInch",   "ForcePsi",
                            "BoreForce",  "RodForceText", "ForceButton", "NFPA",
                            "DISPOSABLE", "ISO",          "Memo2",       "DateTimePicker2"};
    const QStringList cv{"Psi2Text", "TempText",     "BoreText",    "StrokeText",     "TimeText",
                         "boreinch", "NumCylText",   "PSIDropText", "CvButton",       "CumFlow",
                         "Reset",    "UserDropText", "Memo3",       "DateTimePicker3"};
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
    pages->setCurrentWidget(program.control(sheet));
    pages->tabBar()->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusName(), TabRow);

    QStringList forwards;
    for (qsizetype i = 0; i <= stops.size(); ++i) {
        press(Qt::Key_Tab);
        forwards << focusName();
    }
    QCOMPARE(forwards, stops + QStringList{TabRow});

    QStringList backwards;
    for (qsizetype i = 0; i <= stops.size(); ++i) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        backwards << focusName();
    }
    QStringList reversed(stops.rbegin(), stops.rend());
    QCOMPARE(backwards, reversed + QStringList{TabRow});
}

void KeyboardTest::datePickerPartsAreReachedWithArrows() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); // dd/MM/yyyy
    RunningProgram program;
    activate();
    auto* picker = program.control<QDateEdit>("DateTimePicker1");
    picker->setFocus(Qt::TabFocusReason);
    picker->setCurrentSectionIndex(0);
    QCOMPARE(picker->currentSection(), QDateTimeEdit::DaySection);

    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Right);
    QCOMPARE(picker->currentSection(), QDateTimeEdit::MonthSection);
    press(Qt::Key_Up);
    QCOMPARE(picker->date(), QDate(2003, 2, 1));
    QCOMPARE(QApplication::focusWidget(), picker);
    QLocale::setDefault(QLocale::system());
}

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
