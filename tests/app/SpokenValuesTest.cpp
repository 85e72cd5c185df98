#include "app/accessibility/ReferenceListSpeech.h"
#include "support/AccessibleOf.h"
#include "support/InLocale.h"
#include "support/RunningProgram.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

// What a screen reader reads of a value: an entry's text in one run, a reference list's item
// in words.
class SpokenValuesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { program = startWithAPoint(); }
    void cleanup() { endWithTheUsersLocale(program); }

    void entriesReportOneRunOverTheirWholeValue_data();
    void entriesReportOneRunOverTheirWholeValue();
    void referenceItemsAreSaidInWords_data();
    void referenceItemsAreSaidInWords();
    void referenceListsReportTheirCurrentItem();
    void chosenItemsAreReportedInWords_data();
    void chosenItemsAreReportedInWords();

private:
    std::unique_ptr<RunningProgram> program;
};

void SpokenValuesTest::entriesReportOneRunOverTheirWholeValue_data() {
    QTest::addColumn<QString>("value");
    for (const char* value : {"0.625", "1000", "1004.8", "2", "1,5", ""})
        QTest::newRow(*value ? value : "empty") << QString::fromLatin1(value);
}

// A screen reader reads an entry run by run; a run that ends early cuts the value short.
void SpokenValuesTest::entriesReportOneRunOverTheirWholeValue() {
    QFETCH(QString, value);
    QLineEdit* entry = program->entry("ForceText");
    entry->setText(value);
    compareOneRunOver(accessible(entry), value);
}

void SpokenValuesTest::referenceItemsAreSaidInWords_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("said");
    const auto row = [](const char* shown, char separator, const char* said) {
        QTest::addRow("%s, %c", shown, separator)
            << QString::fromLatin1(shown) << QChar::fromLatin1(separator)
            << QString::fromLatin1(said);
    };
    row("1.50 Bore___.625 Rod", '.', "bore 1.50, rod 0.625");
    row("1.50 Bore___.625 Rod", ',', "bore 1,50, rod 0,625");
    row(".4375 Bore___0.18 Rod", ',', "bore 0,4375, rod 0,18");
    row("10.0 Bore___1.75 Rod", '.', "bore 10.0, rod 1.75");
    row("320 Bore___63 Rod", ',', "bore 320, rod 63");
    row("Please Select", ',', "Please Select");
}

void SpokenValuesTest::referenceItemsAreSaidInWords() {
    QFETCH(QString, shown);
    QFETCH(QChar, separator);
    QFETCH(QString, said);
    QCOMPARE(spokenReferenceItem(shown, separator), said);
}

void SpokenValuesTest::referenceListsReportTheirCurrentItem() {
    InLocale locale(program, localeOf(true));
    auto* list = program->control<QComboBox>("NFPA");
    QAccessibleInterface* iface = accessible(list);
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    QCOMPARE(iface->text(QAccessible::Name), u"NFPA"_s);
    QCOMPARE(iface->text(QAccessible::Value), QString());

    program->reveal(list);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentText(), u"1.50 Bore___.625 Rod"_s);
    // Read when the list gets the focus: its value and text.
    QCOMPARE(iface->text(QAccessible::Value), u"bore 1,50, rod 0,625"_s);
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), u"bore 1,50, rod 0,625"_s);
    // Read as an arrow key changes it: the item selected in the closed list's popup.
    const QModelIndexList selected = list->view()->selectionModel()->selectedIndexes();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().row(), 1);
    QAccessibleInterface* item = accessible(list->view())->child(1);
    QCOMPARE(item->text(QAccessible::Name), u"bore 1,50, rod 0,625"_s);
}

void SpokenValuesTest::chosenItemsAreReportedInWords_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("reported");
    QTest::newRow("NFPA, point") << false << "NFPA"
                                 << "bore 1.50, rod 0.625";
    QTest::newRow("NFPA, comma") << true << "NFPA"
                                 << "bore 1,50, rod 0,625";
    // A list without words is reported as it is shown.
    QTest::newRow("pipe flow") << false << "Flow" << QString();
}

// Qt reports a list's new value with the item as shown; what reaches a screen reader (on
// Windows as a notification) is the item in words.
void SpokenValuesTest::chosenItemsAreReportedInWords() {
    QFETCH(bool, comma);
    QFETCH(QString, list);
    QFETCH(QString, reported);
    InLocale locale(program, localeOf(comma));
    auto* chosen = program->control<QComboBox>(list);
    chosen->setCurrentIndex(1);
    const QString shown = chosen->currentText();
    QAccessibleValueChangeEvent report(chosen, shown);
    reportChosenItemInWords(report);
    QCOMPARE(report.value().toString(), reported.isEmpty() ? shown : reported);
}

QTEST_MAIN(SpokenValuesTest)
#include "SpokenValuesTest.moc"
