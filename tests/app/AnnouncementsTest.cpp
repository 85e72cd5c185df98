#include "app/ApplicationWindows.h"
#include "controls/Announcer.h"
#include "support/AccessibleOf.h"
#include "support/InLocale.h"
#include "support/ModalCatcher.h"
#include "support/RunningProgram.h"

#include <QAccessible>
#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

// What a screen reader is told without asking: the results of a calculation, announced as
// they are known.
class AnnouncementsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { program = startWithAPoint(); }
    void cleanup() { endWithTheUsersLocale(program); }

    void resultsAreAnnouncedOnceCalculated_data();
    void resultsAreAnnouncedOnceCalculated();
    void unchangedResultsAreAnnouncedAgain_data();
    void unchangedResultsAreAnnouncedAgain();
    void resultsWrittenBeforeAMessageAreAnnouncedFirst();
    void resultsWrittenBeforeAnErrorReportAreAnnouncedFirst();
    void cutResultsAreHeardWhole_data();
    void cutResultsAreHeardWhole();

private:
    std::unique_ptr<RunningProgram> program;
};

namespace {

// What the program announced, and whether a message box was open at that moment.
struct Announcement {
    QString text;
    bool underABox;
};

// Listens to the window's announcements as a screen reader would hear them: a notification
// that appears, named by the sentence.
class AnnouncementListener : public QObject {
public:
    AnnouncementListener() {
        auto* announcer = Velmora->findChild<TAnnouncer*>();
        QVERIFY(announcer);
        connect(announcer, &TAnnouncer::announced, this, [this, announcer](const QString& said) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(announcer);
            QCOMPARE(iface->role(), QAccessible::Notification);
            QCOMPARE(iface->text(QAccessible::Name), said);
            QVERIFY(!iface->state().invisible);
            QCOMPARE(iface->parent()->object(), Velmora);
            announced.append({said, QApplication::activeModalWidget() != nullptr});
        });
    }
    QList<Announcement> announced;
};

} // namespace

void AnnouncementsTest::resultsAreAnnouncedOnceCalculated_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("said");
    QTest::newRow("point") << false
                           << "Area Required 2.5 Sq. Inches, Minimum Bore Size 1.78 Inches, "
                              "Minimum Bore Size 45 Millimeters";
    QTest::newRow("comma") << true
                           << "Area Required 2,5 Sq. Inches, Minimum Bore Size 1,78 Inches, "
                              "Minimum Bore Size 45 Millimeters";
}

void AnnouncementsTest::resultsAreAnnouncedOnceCalculated() {
    QFETCH(bool, comma);
    QFETCH(QString, said);
    InLocale locale(program, localeOf(comma));
    AnnouncementListener listener;
    program->click("BoreButton");
    // Said once the calculation is over, in one sentence.
    QVERIFY(listener.announced.isEmpty());
    QTRY_COMPARE(listener.announced.size(), 1);
    QCOMPARE(listener.announced.first().text, said);
    QCoreApplication::processEvents();
    QCOMPARE(listener.announced.size(), 1);
}

void AnnouncementsTest::unchangedResultsAreAnnouncedAgain_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("said");
    QTest::newRow("point") << false << "Force (Push) 188.4 Pounds, Force (Pull) 170 Pounds";
    QTest::newRow("comma") << true << "Force (Push) 188,4 Pounds, Force (Pull) 170 Pounds";
}

// The second calculation writes the texts the fields already hold, which changes nothing a
// screen reader would notice by itself; it is told all the same.
void AnnouncementsTest::unchangedResultsAreAnnouncedAgain() {
    QFETCH(bool, comma);
    QFETCH(QString, said);
    InLocale locale(program, localeOf(comma));
    AnnouncementListener listener;
    program->click("ForceButton");
    QTRY_COMPARE(listener.announced.size(), 1);
    program->click("ForceButton");
    QTRY_COMPARE(listener.announced.size(), 2);
    QCOMPARE(listener.announced.at(0).text, said);
    QCOMPARE(listener.announced.at(1).text, said);
}

// The Cv calculation stops at a pressure outside the table, after showing the volume.
void AnnouncementsTest::resultsWrittenBeforeAMessageAreAnnouncedFirst() {
    ModalCatcher boxes;
    AnnouncementListener listener;
    program->type("Psi2Text", "150");
    program->click("CvButton");
    QCOMPARE(boxes.boxes().size(), 1);
    QCOMPARE(listener.announced.size(), 1);
    QCOMPARE(listener.announced.first().text, u"Volume 3.14 Cubic Inches"_s);
    QVERIFY(!listener.announced.first().underABox);
    QCoreApplication::processEvents();
    QCOMPARE(listener.announced.size(), 1);
}

// With a stroke time of 0 the flow divides by zero, after the volume is shown.
void AnnouncementsTest::resultsWrittenBeforeAnErrorReportAreAnnouncedFirst() {
    ModalCatcher boxes;
    AnnouncementListener listener;
    program->type("TimeText", "0");
    program->click("CvButton");
    QCOMPARE(boxes.boxes().size(), 1);
    QCOMPARE(boxes.boxes().first().caption, u"Calculator"_s);
    QCOMPARE(listener.announced.size(), 1);
    QCOMPARE(listener.announced.first().text, u"Volume 3.14 Cubic Inches"_s);
    QVERIFY(!listener.announced.first().underABox);
    QCoreApplication::processEvents();
    QCOMPARE(listener.announced.size(), 1);
}

void AnnouncementsTest::cutResultsAreHeardWhole_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("push");
    QTest::addColumn<QString>("pull");
    QTest::newRow("point") << false << "18530842.14"
                           << "18530779.34";
    QTest::newRow("comma") << true << "18530842,14"
                           << "18530779,34";
}

// A result too long for its field even when fitted has its whole text as a tooltip; a screen
// reader hears the result as it hears one that fits: its name, its whole value and its unit, once.
void AnnouncementsTest::cutResultsAreHeardWhole() {
    QFETCH(bool, comma);
    QFETCH(QString, push);
    QFETCH(QString, pull);
    InLocale locale(program, localeOf(comma));
    const QString separator = comma ? u","_s : u"."_s;
    program->type("ForcePsi", "80");
    program->type("BoreForce", u"543"_s + separator + u"21"_s);
    program->type("RodForceText", u"1"_s);
    AnnouncementListener listener;
    program->click("ForceButton");
    QTRY_COMPARE(listener.announced.size(), 1);
    QCOMPARE(listener.announced.first().text,
             u"Force (Push) "_s + push + u" Pounds, Force (Pull) "_s + pull + u" Pounds"_s);
    QLineEdit* field = program->entry("PullForce");
    QCOMPARE(field->toolTip(), pull);
    QAccessibleInterface* iface = accessible(field);
    QCOMPARE(iface->text(QAccessible::Name), u"Force (Pull)"_s);
    QCOMPARE(iface->text(QAccessible::Description), u"Pounds"_s);
    QCOMPARE(iface->text(QAccessible::Value), pull);
    QCOMPARE(iface->textInterface()->text(0, iface->textInterface()->characterCount()), pull);

    // An entry described by nothing is not described by its tooltip either.
    const QString safety = u"1"_s + separator + u"2500000000000000"_s;
    program->type("SafetyText", safety);
    QCOMPARE(program->entry("SafetyText")->toolTip(), safety);
    QCOMPARE(accessible(program->entry("SafetyText"))->text(QAccessible::Description), QString());
}

QTEST_MAIN(AnnouncementsTest)
#include "AnnouncementsTest.moc"
