#include "controls/NumberSelection.h"

#include <QLineEdit>
#include <QtTest>

using namespace Qt::StringLiterals;

// A double click on a number selects all of it: sign, digits, either separator, exponent.
class NumberSelectionTest : public QObject {
    Q_OBJECT

private slots:
    void doubleClickSelectsTheWholeNumber_data();
    void doubleClickSelectsTheWholeNumber();
    void doubleClickOnWordsSelectsTheWord();
    void tripleClickStillSelectsAll();
};

namespace {

// A shown entry wide enough for every row, with the number selection on.
struct Entry {
    explicit Entry(const QString& text) : edit(text) {
        edit.resize(300, 21);
        new TNumberSelection(edit);
        edit.show();
        (void)QTest::qWaitForWindowExposed(&edit);
    }

    // The middle of the character at `index`.
    QPoint pointAt(int index) const {
        edit.setCursorPosition(index);
        const int left = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
        const int width = edit.fontMetrics().horizontalAdvance(edit.text().at(index));
        return {left + width / 2, edit.height() / 2};
    }

    mutable QLineEdit edit;
};

} // namespace

void NumberSelectionTest::doubleClickSelectsTheWholeNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("clickedAt");
    QTest::addColumn<QString>("selected");
    QTest::newRow("point, on the decimals") << u"5.64"_s << 3 << u"5.64"_s;
    QTest::newRow("comma, on the decimals") << u"5,64"_s << 3 << u"5,64"_s;
    QTest::newRow("point, on the separator") << u"5.64"_s << 1 << u"5.64"_s;
    QTest::newRow("comma, on the separator") << u"5,64"_s << 1 << u"5,64"_s;
    QTest::newRow("point, sign and exponent") << u"-1.5E+15"_s << 7 << u"-1.5E+15"_s;
    QTest::newRow("comma, sign and exponent") << u"-1,5E+15"_s << 0 << u"-1,5E+15"_s;
    QTest::newRow("point, small exponent") << u"2.5e-3"_s << 2 << u"2.5e-3"_s;
    QTest::newRow("point, grouped") << u"1,000.25"_s << 6 << u"1,000.25"_s;
    QTest::newRow("comma, grouped") << u"1.000,25"_s << 6 << u"1.000,25"_s;
    QTest::newRow("point, among blanks") << u"  7.5  "_s << 4 << u"7.5"_s;
    QTest::newRow("comma, among blanks") << u"  7,5  "_s << 4 << u"7,5"_s;
    QTest::newRow("point, second of two") << u"1.5 2.25"_s << 6 << u"2.25"_s;
    QTest::newRow("comma, first of two") << u"1,5 2,25"_s << 0 << u"1,5"_s;
    QTest::newRow("point, before a unit") << u"4388.03lb"_s << 2 << u"4388.03"_s;
}

void NumberSelectionTest::doubleClickSelectsTheWholeNumber() {
    QFETCH(QString, text);
    QFETCH(int, clickedAt);
    QFETCH(QString, selected);
    Entry entry(text);
    QTest::mouseDClick(&entry.edit, Qt::LeftButton, {}, entry.pointAt(clickedAt));
    QCOMPARE(entry.edit.selectedText(), selected);

    // The same in a read-only result.
    entry.edit.deselect();
    entry.edit.setReadOnly(true);
    QTest::mouseDClick(&entry.edit, Qt::LeftButton, {}, entry.pointAt(clickedAt));
    QCOMPARE(entry.edit.selectedText(), selected);
}

void NumberSelectionTest::doubleClickOnWordsSelectsTheWord() {
    Entry entry(u"abc def"_s);
    QTest::mouseDClick(&entry.edit, Qt::LeftButton, {}, entry.pointAt(5));
    QCOMPARE(entry.edit.selectedText(), u"def"_s);
}

void NumberSelectionTest::tripleClickStillSelectsAll() {
    Entry entry(u"12.5 psi"_s);
    const QPoint on = entry.pointAt(1);
    QTest::mouseDClick(&entry.edit, Qt::LeftButton, {}, on);
    QCOMPARE(entry.edit.selectedText(), u"12.5"_s);
    QTest::mousePress(&entry.edit, Qt::LeftButton, {}, on);
    QTest::mouseRelease(&entry.edit, Qt::LeftButton, {}, on);
    QCOMPARE(entry.edit.selectedText(), u"12.5 psi"_s);
}

QTEST_MAIN(NumberSelectionTest)
#include "NumberSelectionTest.moc"
