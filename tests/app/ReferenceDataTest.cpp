/*
 * Checks the drop-down lists for their items, their looks, their place in the tab order and their
 * lack of effect on the entries. The lists are read straight from their combo boxes, so the one on
 * the hidden sheet can be tested without being shown. The diagram there is different: it is drawn
 * when its sheet comes up, so that test has to open the hidden sheet first.
 */
#include "support/RunningProgram.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

using namespace Qt::StringLiterals;

// The reference lists of the force sheet and the hidden pipe-flow sheet: display only.
class ReferenceDataTest : public QObject {
    Q_OBJECT

private slots:
    void listsHoldTheirItems_data();
    void listsHoldTheirItems();
    void flowItemsKeepTheirSpaces();
    void captionsAndHints();
    void openListShowsEightItemsAndScrolls();
    void keyboardOrderOfTheLists();
    void pickingAnItemChangesNothingElse();
};

void ReferenceDataTest::listsHoldTheirItems_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("last");
    const auto row = [](const char* list, int count, const char* second, const char* last) {
        QTest::newRow(list) << QString::fromUtf8(list) << count << QString::fromUtf8(second)
                            << QString::fromUtf8(last);
    };
    // The count includes the "Please Select" line at index 0, so 11 means ten real sizes.
    row("NFPA", 11, "1.50 Bore___.625 Rod", "12.0 Bore___2.00 Rod");
    row("DISPOSABLE", 10, ".4375 Bore___0.18 Rod", "2.000 Bore___0.62 Rod");
    row("ISO", 12, "32 Bore___12 Rod", "320 Bore___63 Rod");
    const char* fivePsi = "    5    |    0.5    |    1.2    |    2.7    |    4.9    |    "
                          "6.6    |    13    |    27    |    40";
    // The last item holds nothing but blanks, so of the ten items those at 1 to 8 are data rows.
    row("Flow", 10, fivePsi, "      ");
}

void ReferenceDataTest::listsHoldTheirItems() {
    QFETCH(QString, list);
    QFETCH(int, count);
    QFETCH(QString, second);
    QFETCH(QString, last);
    RunningProgram program;
    auto* box = program.control<QComboBox>(list);
    QCOMPARE(box->count(), count);
    // Trimmed because the Flow list has blanks around this text; its exact form is compared in the
    // next test.
    QCOMPARE(box->itemText(0).trimmed(), QStringLiteral("Please Select"));
    QCOMPARE(box->itemText(1), second);
    QCOMPARE(box->itemText(count - 1), last);
    // Nothing is chosen at the start: -1 leaves the closed box blank, and "Please Select" is seen
    // only once the list is opened.
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(box->currentText(), QString());
    QVERIFY(!box->isEditable());
    QCOMPARE(box->maxVisibleItems(), 8);
    // The row height of 13 pixels is used again below to work out how many rows an open list
    // shows.
    QCOMPARE(box->view()->sizeHintForRow(1), 13);
}

void ReferenceDataTest::flowItemsKeepTheirSpaces() {
    RunningProgram program;
    auto* flow = program.control<QComboBox>("Flow");
    QCOMPARE(flow->itemText(0), QStringLiteral(" Please Select "));
    // Compared blank for blank, as the spaces are what line the columns up in a plain list item.
    QCOMPARE(flow->itemText(7), QStringLiteral(" 100   |    5.8    |    13     |    29     |    "
                                               "54     |    80     |   150   |   315   |   470"));
    // Every data row: the pressure and the eight pipe sizes.
    for (int i = 1; i <= 8; ++i)
        QCOMPARE(flow->itemText(i).split(QLatin1Char('|')).size(), 9);
}

void ReferenceDataTest::captionsAndHints() {
    RunningProgram program;
    QCOMPARE(program.control<QLabel>("StaticText8")->toolTip(),
             QStringLiteral("Click on the Drop Down Boxes Below to see the Standard Bore and Rod "
                            "Combinations"));
    QCOMPARE(program.control<QLabel>("StaticText2")->text(), QStringLiteral("NFPA "));
    QCOMPARE(program.control<QLabel>("StaticText13")->text(), QStringLiteral("1/8\""));
    QCOMPARE(program.control<QLabel>("StaticText20")->text(), QStringLiteral("1-1/4\""));

    // The diagram is drawn once its sheet shows, which only a test can make happen.
    auto* pages = program.control<QTabWidget>("PageControl1");
    const int hidden = pages->indexOf(program.control("TabSheet1"));
    pages->setTabEnabled(hidden, true);
    pages->setCurrentIndex(hidden);
    // Read after the sheet has been brought up, since the picture is not there to be measured
    // before that.
    QCOMPARE(program.control<QLabel>("Image7")->pixmap().size(), QSize(580, 169));
    // Drawn unscaled into a narrower box: the right-most columns are cut off.
    QCOMPARE(program.control<QLabel>("Image7")->width(), 577);
    QVERIFY(!program.control<QLabel>("Image7")->hasScaledContents());
}

void ReferenceDataTest::openListShowsEightItemsAndScrolls() {
    RunningProgram program;
    auto* nfpa = program.control<QComboBox>("NFPA");
    program.reveal(nfpa);
    nfpa->showPopup();
    QAbstractItemView* view = nfpa->view();
    // The popup may take a few turns of the event loop to appear, so this keeps checking until it
    // is visible or the time runs out.
    QTRY_VERIFY(view->isVisible());
    QVERIFY(view->verticalScrollBar()->isVisible());
    QCOMPARE(view->model()->index(0, 0).data().toString(), QStringLiteral("Please Select"));
    // A whole-number division, so the height may be anything from 104 to 116 pixels: eight full
    // rows, with less than a ninth showing.
    QCOMPARE(view->viewport()->height() / 13, 8);
    nfpa->hidePopup();
}

void ReferenceDataTest::keyboardOrderOfTheLists() {
    RunningProgram program;
    Velmora->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Velmora));
    program.reveal(program.control("ForceSheet"));
    program.control("ForceButton")->setFocus();
    QStringList order;
    for (int i = 0; i < 4; ++i) {
        // Each Tab goes to whatever has the focus by then, so the four steps follow the real chain
        // from the button through the three lists to the notes.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, (QStringList{u"NFPA"_s, u"DISPOSABLE"_s, u"ISO"_s, u"Memo2"_s}));
}

void ReferenceDataTest::pickingAnItemChangesNothingElse() {
    RunningProgram program;
    // Records each line edit as name=text and sorts the result, so that two snapshots compare
    // equal whatever order the widgets are found in. The search also finds the edit fields inside
    // the date pickers.
    const auto snapshot = [] {
        QStringList texts;
        for (QLineEdit* edit : Velmora->findChildren<QLineEdit*>())
            texts << edit->objectName() + u"="_s + edit->text();
        texts.sort();
        return texts;
    };
    const QStringList before = snapshot();
    auto* nfpa = program.control<QComboBox>("NFPA");
    program.reveal(nfpa);
    nfpa->setFocus();
    // With nothing chosen, the first Down lands on "Please Select" at index 0 and the second on
    // the first real size at index 1.
    QTest::keyClick(nfpa, Qt::Key_Down);
    QTest::keyClick(nfpa, Qt::Key_Down);
    QCOMPARE(nfpa->currentText(), QStringLiteral("1.50 Bore___.625 Rod"));
    program.control<QComboBox>("ISO")->setCurrentIndex(4);
    QCOMPARE(snapshot(), before);
}

QTEST_MAIN(ReferenceDataTest)
#include "ReferenceDataTest.moc"
