#include "controls/CutTextTip.h"

#include "support/ShownText.h"

#include <QLineEdit>
#include <QtTest>

using namespace Qt::StringLiterals;

// A text wider than its entry is told whole in the entry's tooltip; one that fits has none.
// Whether a text is cut is seen on screen: scrolled to its end it shows otherwise than from
// its start.
class CutTextTipTest : public QObject {
    Q_OBJECT

private slots:
    void tipFollowsTheText_data();
    void tipFollowsTheText();
    void tipFollowsTheWidth();
    void tipShowsMarkupAsText();
};

namespace {

// A result field as designed, 33 pixels wide.
struct Field {
    Field() {
        edit.setReadOnly(true);
        edit.setGeometry(0, 0, 33, 21);
        new TCutTextTip(edit);
        edit.show();
        (void)QTest::qWaitForWindowExposed(&edit);
    }
    QLineEdit edit;
};

} // namespace

void CutTextTipTest::tipFollowsTheText_data() {
    QTest::addColumn<QString>("text");
    for (const bool comma : {false, true}) {
        const char* separator = comma ? "comma" : "point";
        for (const char* number : {"0", "25", "5.64", "143", "99.99", "999.99", "4388.03",
                                   "10032.66", "12345.67", "-1.5E+15"}) {
            QString text = QString::fromLatin1(number);
            if (comma) text.replace(u'.', u',');
            QTest::addRow("%s, %s", separator, number) << text;
        }
    }
}

void CutTextTipTest::tipFollowsTheText() {
    QFETCH(QString, text);
    Field field;
    field.edit.setText(text);
    const bool cut = seenCut(field.edit);
    QCOMPARE(TCutTextTip::textFits(field.edit), !cut);
    QCOMPARE(field.edit.toolTip(), cut ? text : QString());
    // A shorter text that fits takes the tip away again.
    field.edit.setText(u"7"_s);
    QVERIFY(!seenCut(field.edit));
    QCOMPARE(field.edit.toolTip(), QString());
}

void CutTextTipTest::tipFollowsTheWidth() {
    for (const QString& text : {u"4388.03"_s, u"4388,03"_s}) {
        Field field;
        field.edit.setText(text);
        QVERIFY(seenCut(field.edit));
        QCOMPARE(field.edit.toolTip(), text);
        // Widened one pixel at a time: the tip goes exactly when the whole text shows.
        while (seenCut(field.edit)) {
            QCOMPARE(field.edit.toolTip(), text);
            field.edit.resize(field.edit.width() + 1, field.edit.height());
        }
        QCOMPARE(field.edit.toolTip(), QString());
        field.edit.resize(33, 21);
        QCOMPARE(field.edit.toolTip(), text);
    }
}

void CutTextTipTest::tipShowsMarkupAsText() {
    Field field;
    field.edit.setText(u"<b>12345678</b>"_s);
    QVERIFY(field.edit.toolTip().contains(u"&lt;b&gt;12345678"_s));
}

QTEST_MAIN(CutTextTipTest)
#include "CutTextTipTest.moc"
