#include "app/Calculator.h"
#include "app/HandlerGuard.h"
#include "app/MessageBoxes.h"
#include "app/PrintFit.h"
#include "calc/CalcFailure.h"
#include "controls/UrlLabel.h"
#include "dialogs/AboutBox.h"
#include "dialogs/AboutBox1.h"
#include "dialogs/HelpFile.h"
#include "support/ModalCatcher.h"
#include "support/OpenedUrls.h"
#include "support/RunningProgram.h"

#include <QDateEdit>
#include <QDesktopServices>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QtTest>

using namespace Qt::StringLiterals;

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheBoreSheetAndThreeTabs();
    void hasTheDesignedTitleAndSize();
    void menuShowsOnlyExitDisclaimerAndContact();
    void sheetDecorationsStartAsDesigned();
    void eachSheetLinksToTheMaker_data();
    void eachSheetLinksToTheMaker();
    void keyboardCyclesTheVisibleSheets_data();
    void keyboardCyclesTheVisibleSheets();
    void notesStayAcrossSheetChanges();
    void narrowWindowScrollsSidewaysOnly();
    void helpMenuOpensItsDialog_data();
    void helpMenuOpensItsDialog();
    void exitClosesTheWindowWithoutQuestion();
    void closeBoxEndsLikeExit();

    void errorReportAddsAPeriod_data();
    void errorReportAddsAPeriod();
    void informationBoxHasOneOkButton();
    void guardReportsAndTheWindowGoesOn();

    // Sizes go in and a size comes out, so neither a window nor a printer is needed here.
    void printFitsThePage_data();
    void printFitsThePage();
};

void MainWindowTest::startsWithTheBoreSheetAndThreeTabs() {
    RunningProgram program;
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Calculator"));
    auto* pages = program.control<QTabWidget>("PageControl1");
    QCOMPARE(pages->currentWidget(), program.control("BoreSheet"));
    QCOMPARE(pages->tabPosition(), QTabWidget::South);

    // The count takes in pages whose tab is hidden, so each one is asked for its visibility. The
    // list then holds what a user can see, in tab order.
    QStringList shown;
    for (int i = 0; i < pages->count(); ++i)
        if (pages->isTabVisible(i)) shown << pages->tabText(i);
    QCOMPARE(shown,
             (QStringList{u"Cylinder Bore Size"_s, u"Cylinder Force"_s, u"Valve Cv Rating"_s}));
    // The fourth page stays in the tab widget although its tab is not shown, so it still has an
    // index, a caption and an enabled state to check.
    const int hidden = pages->indexOf(program.control("TabSheet1"));
    QCOMPARE(pages->tabText(hidden), QStringLiteral("Additional Information"));
    QVERIFY(!pages->isTabEnabled(hidden));

    // Qt reports a focus widget only while one of the program's windows is active. Without the
    // wait, the check below could run too early and find null.
    Velmora->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Velmora));
    QCOMPARE(QApplication::focusWidget(), pages->tabBar());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void MainWindowTest::hasTheDesignedTitleAndSize() {
    RunningProgram program;
    QVERIFY(Velmora->windowTitle().startsWith(QStringLiteral("Zorvell.. ")));
    // The prefix alone is 10 characters long, so this asks for at least one more after it.
    QVERIFY(Velmora->windowTitle().size() > 10);
    // Without a window manager there is no frame: the outer size is the window's.
    QCOMPARE(Velmora->frameGeometry().size(), QSize(632, 453));
    // The whole screen counts, not the part left free by panels. The halves are cut to whole
    // pixels: on a 1024 x 768 screen the corner would be at (196, 157), as 315 / 2 gives 157.
    const QRect screen = Velmora->screen()->geometry();
    QCOMPARE(Velmora->frameGeometry().topLeft(),
             QPoint((screen.width() - 632) / 2, (screen.height() - 453) / 2));
}

void MainWindowTest::menuShowsOnlyExitDisclaimerAndContact() {
    RunningProgram program;
    QStringList seen;
    for (QAction* top : Velmora->menuBar()->actions()) {
        QVERIFY(top->isVisible());
        QStringList items;
        for (QAction* item : top->menu()->actions()) {
            // Checked before the visibility filter, so a hidden item with a shortcut fails as
            // well: such an item must not be left with a key of its own.
            QVERIFY2(item->shortcut().isEmpty(), qPrintable(item->text()));
            if (item->isVisible()) items << item->text();
        }
        seen << top->text() + u": "_s + items.join(u", "_s);
    }
    QCOMPARE(seen, (QStringList{u"&File: E&xit"_s, u"&Help: Disclaimer, Contact Information"_s}));
    // Both actions still exist and can be found by name. They are left out of the list above
    // because they are invisible, not because they were removed.
    QVERIFY(!program.control<QAction>("Print2")->isVisible());
    QVERIFY(!program.control<QAction>("HelpFile1")->isVisible());
}

void MainWindowTest::sheetDecorationsStartAsDesigned() {
    RunningProgram program;
    for (const char* name : {"DateTimePicker1", "DateTimePicker2", "DateTimePicker3"}) {
        auto* picker = program.control<QDateEdit>(name);
        QCOMPARE(picker->date(), QDate(2003, 1, 1));
        QVERIFY(picker->calendarPopup());
        // The expected format comes from the locale in force during the run, so the test passes
        // under any regional setting but fails for a format fixed in the program.
        QCOMPARE(picker->displayFormat(), QLocale().dateFormat(QLocale::ShortFormat));
    }
    // The first memo starts with a single line break, while the other two start empty. The
    // comparison is exact, so trimming the text would break it.
    QCOMPARE(program.control<QPlainTextEdit>("Memo1")->toPlainText(), QStringLiteral("\n"));
    QCOMPARE(program.control<QPlainTextEdit>("Memo2")->toPlainText(), QString());
    QCOMPARE(program.control<QPlainTextEdit>("Memo3")->toPlainText(), QString());
    for (const char* name : {"Label4", "Label5", "Label6"})
        QCOMPARE(program.control<QLabel>(name)->text(),
                 QStringLiteral("All calculations should be approved and verified by a "
                                "Certified Pneumatic Specialist"));
}

void MainWindowTest::eachSheetLinksToTheMaker_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("sheet");
    const auto row = [](const char* label, const char* sheet) {
        // The label's name also serves as the row's name, which is what a failure message shows.
        QTest::newRow(label) << QString::fromUtf8(label) << QString::fromUtf8(sheet);
    };
    row("UrlLabel1", "BoreSheet");
    row("UrlLabel2", "ForceSheet");
    row("UrlLabel3", "CvSheet");
}

void MainWindowTest::eachSheetLinksToTheMaker() {
    QFETCH(QString, label);
    QFETCH(QString, sheet);
    RunningProgram program;
    auto* link = program.control<TUrlLabel>(label);
    QCOMPARE(link->parentWidget(), program.control(sheet));
    // Sized to its caption, well inside the designed 225 x 22 box.
    QCOMPARE(link->pos(), QPoint(368, 345));
    // The label must not fill its designed box, since the space to the right of the caption is
    // checked further down as not clickable.
    QCOMPARE(link->size(), link->sizeHint());
    QVERIFY(link->width() < 200);
    QCOMPARE(link->text(), QStringLiteral("www.zorvell.example"));
    QCOMPARE(link->URL(), QStringLiteral("https://www.zorvell.example/"));
    QCOMPARE(link->font().pixelSize(), 20);
    QVERIFY(link->font().underline());
    // The design's "Times New Roman", asked for as its stand-in: it is missing here.
    QCOMPARE(link->font().family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(QFontInfo(link->font()).family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(link->fontColour(), QColor(0, 0, 255));
    QCOMPARE(link->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(link->cursor().hotSpot(), QPoint(5, 0));

    // While it is registered, the handler gets each https address that would otherwise go to the
    // browser, so the test can read what was opened and no browser starts.
    OpenedUrls opened;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &opened, "open");
    program.reveal(link);
    // Blank space right of the caption is no link.
    const QPoint blank(368 + 210, 345 + 11);
    // The point is (578, 356). The designed box would reach to x = 593, but the label starts at
    // 368 and is under 200 wide, so it ends before 568 and the sheet itself lies under the mouse.
    QCOMPARE(program.control(sheet)->childAt(blank), nullptr);
    QTest::mouseClick(program.control(sheet), Qt::LeftButton, {}, blank);
    // Checked between the two clicks, so that the single address found at the end must come from
    // the click on the label.
    QVERIFY(opened.urls().isEmpty());
    QTest::mouseClick(link, Qt::LeftButton);
    // Taken off before the last comparison, because a failing QCOMPARE leaves the function at once
    // and would skip anything after it.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(opened.urls(), (QList<QUrl>{QUrl(QStringLiteral("https://www.zorvell.example/"))}));
}

void MainWindowTest::keyboardCyclesTheVisibleSheets_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("to");
    // Ctrl+Tab goes forward and Ctrl+Shift+Tab goes back. The visible order is bore, force, Cv, so
    // the wrapping rows are those that would meet the hidden page if it were not skipped.
    const Qt::KeyboardModifiers forward = Qt::ControlModifier;
    const Qt::KeyboardModifiers back = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("bore, next") << "BoreSheet" << forward << "ForceSheet";
    QTest::newRow("force, next") << "ForceSheet" << forward << "CvSheet";
    QTest::newRow("cv, next wraps over the hidden sheet") << "CvSheet" << forward << "BoreSheet";
    QTest::newRow("bore, previous wraps over the hidden sheet") << "BoreSheet" << back << "CvSheet";
    QTest::newRow("cv, previous") << "CvSheet" << back << "ForceSheet";
}

void MainWindowTest::keyboardCyclesTheVisibleSheets() {
    QFETCH(QString, from);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, to);
    RunningProgram program;
    auto* pages = program.control<QTabWidget>("PageControl1");
    // Sets the starting sheet directly, so each row tests a single step and does not depend on the
    // steps before it.
    pages->setCurrentWidget(program.control(from));
    QTest::keyClick(pages->tabBar(), Qt::Key_Tab, modifiers);
    QCOMPARE(pages->currentWidget()->objectName(), to);

    // Going round many times never lands on the hidden sheet, from an entry either.
    for (int i = 0; i < 7; ++i) {
        // The key goes to the same entry whichever sheet is in front. Seven steps over three
        // visible sheets make two full rounds and one more, so the wrap is crossed more than once
        // in either direction.
        QTest::keyClick(program.entry("PsiText"), Qt::Key_Tab, modifiers);
        QVERIFY(pages->currentWidget() != program.control("TabSheet1"));
    }
}

void MainWindowTest::notesStayAcrossSheetChanges() {
    RunningProgram program;
    auto* memo = program.control<QPlainTextEdit>("Memo2");
    program.reveal(memo);
    QTest::keyClicks(memo, u"bracket B, 3 cylinders"_s);
    // Leaves the memo's sheet and goes on to a third one before the text is read, so the notes
    // have to outlive more than one change of sheet.
    program.reveal(program.control("CvSheet"));
    program.reveal(program.control("BoreSheet"));
    QCOMPARE(memo->toPlainText(), QStringLiteral("bracket B, 3 cylinders"));

    // Tab leaves the notes for the date picker instead of typing into them.
    Velmora->activateWindow();
    // The focus check below needs an active window, or there would be no focus widget to compare.
    QVERIFY(QTest::qWaitForWindowActive(Velmora));
    program.reveal(memo);
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), program.control("DateTimePicker2"));
    // The focus alone would not show whether a tab character was also typed, so the text is
    // compared again.
    QCOMPARE(memo->toPlainText(), QStringLiteral("bracket B, 3 cylinders"));
}

void MainWindowTest::narrowWindowScrollsSidewaysOnly() {
    RunningProgram program;
    auto* scroll = program.control<QScrollArea>("ClientScroll");
    Velmora->resize(400, 300);
    // Lets the pending resize and layout events run; the scroll bars appear or vanish only once
    // these are handled.
    QTest::qWait(20);
    QVERIFY(scroll->horizontalScrollBar()->isVisible());
    // At 300 pixels the window is also lower than its designed 453, so a vertical bar would be
    // expected here unless the program keeps it away.
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
    Velmora->resize(632, 453);
    QTest::qWait(20);
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
}

void MainWindowTest::helpMenuOpensItsDialog_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    const auto row = [](const char* item, const char* caption) {
        QTest::newRow(item) << QString::fromUtf8(item) << QString::fromUtf8(caption);
    };
    row("AboutVelmora1", "Disclaimer");
    row("AboutQuenlin1", "Contact Information");
    row("HelpFile1", "Contents"); // hidden from the menu
}

void MainWindowTest::helpMenuOpensItsDialog() {
    QFETCH(QString, item);
    QFETCH(QString, caption);
    RunningProgram program;
    // The list is filled after the program is built, and the check below fails on a null pointer,
    // so each dialog must exist, hidden, before any menu item is used.
    const QList<QWidget*> dialogs{AboutBox, AboutBox1, AboutBox2};
    for (QWidget* dialog : dialogs)
        QVERIFY(dialog && dialog->isHidden());

    QString seen;
    bool mainWindowBlocked = false;
    // The timer must be queued before the trigger, which does not return while the dialog is open.
    // It fires inside the dialog's own event loop, notes what it finds and closes the dialog. The
    // results are kept in variables, because a failed check inside the lambda would leave only the
    // lambda.
    QTimer::singleShot(0, [&] {
        QWidget* open = QApplication::activeModalWidget();
        seen = open ? open->windowTitle() : QString();
        // True only if the modal widget is one of the three known dialogs, so an unexpected
        // message box in its place fails the test.
        mainWindowBlocked = open && dialogs.contains(open) && open != Velmora;
        if (open) open->close();
    });
    // Triggering works on an action that is not shown in the menu, which is how the hidden
    // Contents item is reached.
    program.control<QAction>(item)->trigger();
    QCOMPARE(seen, caption);
    QVERIFY(mainWindowBlocked);
    for (QWidget* dialog : dialogs)
        QVERIFY(dialog->isHidden());
}

void MainWindowTest::exitClosesTheWindowWithoutQuestion() {
    RunningProgram program;
    ModalCatcher boxes;
    program.control<QAction>("Exit1")->trigger();
    // The last visible window closing ends the event loop.
    QVERIFY(!Velmora->isVisible());
    // The test runs without the application's main event loop, so there is no quitting to watch.
    // These two settings are what makes closing the last window end that loop.
    QVERIFY(Velmora->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    QVERIFY(boxes.boxes().isEmpty());
}

void MainWindowTest::closeBoxEndsLikeExit() {
    RunningProgram program;
    ModalCatcher boxes;
    // close() returns false if the window refuses its close event, so a handler that held the
    // window open would fail here.
    QVERIFY(Velmora->close());
    QVERIFY(!Velmora->isVisible());
    QVERIFY(boxes.boxes().isEmpty());
}

void MainWindowTest::errorReportAddsAPeriod_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    const auto row = [](const char* message, const char* shown) {
        // The empty message gets a name of its own, so that its row can still be told apart in the
        // output.
        QTest::newRow(*message ? message : "empty")
            << QString::fromUtf8(message) << QString::fromUtf8(shown);
    };
    // The rows lie on both sides of the period, whose character code is 46. A message ending in
    // "-" (45) or a lower code stays as it is, one ending in "/" (47) or a higher code gets a
    // period, and one already ending in a period gets no second.
    row("Floating point division by zero", "Floating point division by zero.");
    row("Invalid floating point operation", "Invalid floating point operation.");
    row("Floating point overflow", "Floating point overflow.");
    row("Done.", "Done.");
    row("Ends in a blank ", "Ends in a blank "); // the blank sorts before the period
    row("Stop!", "Stop!");
    row("(see above)", "(see above)");
    row("a,", "a,");
    row("a-", "a-");
    row("a/", "a/."); // the slash sorts after the period
    row("Error 42", "Error 42.");
    row("Cause:", "Cause:.");
    row("Überlauf", "Überlauf."); // not ASCII
    row("", "");
}

void MainWindowTest::errorReportAddsAPeriod() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(errorReportText(message), shown);
}

void MainWindowTest::informationBoxHasOneOkButton() {
    RunningProgram program;
    bool checked = false;
    // Runs while showInformationBox below is waiting. A check that fails in here returns from the
    // lambda alone, so the flag set in its last line is what tells the test that all of them
    // passed.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Information"));
        QCOMPARE(box->icon(), QMessageBox::Information);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->standardButton(box->buttons().first()), QMessageBox::Ok);
        // With the only button also acting as the escape button, Esc and the close box have the
        // same effect as OK.
        QCOMPARE(box->escapeButton(), box->buttons().first());
        // Enter closes it.
        QTest::keyClick(box, Qt::Key_Return);
        checked = true;
    });
    showInformationBox(QStringLiteral("Please enter numeric values only."));
    QVERIFY(checked);
}

void MainWindowTest::guardReportsAndTheWindowGoesOn() {
    // The result below is written with a point, whatever the user's decimal separator.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    RunningProgram program;
    ModalCatcher boxes;
    runGuarded([] { throw calc::FloatingPointError(calc::FloatingPointError::Fault::Overflow); });
    runGuarded([] { throw std::runtime_error("Printer selected is not valid"); });
    runGuarded([] { throw 42; });
    const auto shown = boxes.take();
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[0].caption, QStringLiteral("Calculator"));
    QCOMPARE(shown[0].icon, QMessageBox::Critical);
    QCOMPARE(shown[0].text, QStringLiteral("Floating point overflow."));
    QCOMPARE(shown[1].text, QStringLiteral("Printer selected is not valid."));

    // A calculation that fails inside a real handler is reported the same way, and the
    // window goes on working.
    program.type("PsiText", "0");
    program.click("BoreButton");
    QCOMPARE(boxes.take().value(0).text, QStringLiteral("Floating point division by zero."));
    program.type("PsiText", "60");
    program.click("BoreButton");
    QVERIFY(boxes.take().isEmpty());
    QCOMPARE(program.text("AreaText"), QStringLiteral("2.5"));
    QLocale::setDefault(QLocale::system());
}

void MainWindowTest::printFitsThePage_data() {
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("page");
    QTest::addColumn<QSize>("printed");
    // Named "image on page".
    const auto row = [](QSize image, QSize page, QSize printed) {
        QTest::addRow("%dx%d on %dx%d", image.width(), image.height(), page.width(), page.height())
            << image << page << printed;
    };
    // 401 * 4800 / 616 = 3124.7, rounded to 3125, which is within the page's 6600.
    row({616, 401}, {4800, 6600}, {4800, 3125}); // an upright page: the width filled
    // Filling the width would need a height of 4297, far over 1000, so the height decides: 616 *
    // 1000 / 401 = 1536.2, rounded to 1536.
    row({616, 401}, {6600, 1000}, {1536, 1000}); // a very wide page: the height filled
    // 600 * 1001 / 400 = 1501.5: a half, rounded away from zero.
    row({600, 400}, {2000, 1001}, {1502, 1001});
    // 401 * 1001 / 600 = 669.00...; 600 * 1000 / 400 = 1500, not less than the width.
    row({600, 400}, {1500, 1000}, {1500, 1000});
    row({400, 3}, {200, 10000}, {200, 2}); // 200 * 3 / 400 = 1.5: the height rounds up too
}

void MainWindowTest::printFitsThePage() {
    QFETCH(QSize, image);
    QFETCH(QSize, page);
    QFETCH(QSize, printed);
    QCOMPARE(printFitSize(image.width(), image.height(), page.width(), page.height()), printed);
}

// Supplies main() with a QApplication. The .moc file is included below because the class with
// Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
