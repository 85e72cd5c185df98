#include "app/ApplicationWindows.h"
#include "controls/Announcer.h"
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
    void init() { program = std::make_unique<RunningProgram>(); }
    void cleanup() { program.reset(); }

    void resultsAreAnnouncedOnceCalculated_data();
    void resultsAreAnnouncedOnceCalculated();
    void resultsWrittenBeforeAMessageAreAnnouncedFirst();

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

QTEST_MAIN(AnnouncementsTest)
#include "AnnouncementsTest.moc"
