#include "controls/accessible/AccessMark.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>

// Captions as a screen reader hears them: what Qt reads for its own buttons and labels.
class AccessMarkTest : public QObject {
    Q_OBJECT

private slots:
    void heardCaption_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("heard");
        QTest::newRow("no mark") << "Bore"
                                 << "Bore";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("mark first") << "&File"
                                    << "File";
        QTest::newRow("mark inside") << "E&xit"
                                     << "Exit";
        QTest::newRow("mark last but one") << "Hel&p"
                                           << "Help";
        QTest::newRow("doubled, a literal") << "Push && pull"
                                            << "Push & pull";
        QTest::newRow("doubled, then a mark") << "a&&&b"
                                              << "a&b";
        QTest::newRow("a mark, then doubled") << "&a&&b"
                                              << "a&b";
        QTest::newRow("lone at the end stays") << "a&"
                                               << "a&";
        QTest::newRow("lone alone stays") << "&"
                                          << "&";
        QTest::newRow("doubled at the end") << "a&&"
                                            << "a&";
        QTest::newRow("three at the end") << "a&&&"
                                          << "a&&";
        QTest::newRow("only the first mark goes") << "&a&b"
                                                  << "a&b";
        QTest::newRow("a space marked") << "a& b"
                                        << "a b";
    }
    void heardCaption() {
        QFETCH(QString, caption);
        QFETCH(QString, heard);
        QCOMPARE(withoutAccessMark(caption), heard);
    }

    // The same rows through a Qt button of that caption: the rule is Qt's own.
    void heardAsQtHearsItsButtons_data() { heardCaption_data(); }
    void heardAsQtHearsItsButtons() {
        QFETCH(QString, caption);
        QFETCH(QString, heard);
        QPushButton button(caption);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&button);
        QVERIFY(spoken);
        QCOMPARE(spoken->text(QAccessible::Name), heard);
    }
};

QTEST_MAIN(AccessMarkTest)
#include "AccessMarkTest.moc"
