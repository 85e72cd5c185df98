#include "controls/accessible/AccessibleFactory.h"

#include "controls/Announcer.h"
#include "support/AccessibleOf.h"

#include <QAccessible>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

// Bare Qt controls as the controls' one factory makes assistive technology see them: which
// it answers for, and what those interfaces say.
class AccessibleFactoryTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> window;

private slots:
    void initTestCase() { installControlsAccessibility(); }
    void init() { window = std::make_unique<QWidget>(); }
    void cleanup() { window.reset(); }

    // Only the exact classes it stands for, and of those only the kinds it knows: a list one
    // types into, a checkable group box and a frame's subclasses stay Qt's.
    void answersForItsOwnKindsOnly_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("ours");
        QTest::newRow("entry") << "entry" << true;
        QTest::newRow("list") << "list" << true;
        QTest::newRow("list one types into") << "editable list" << false;
        QTest::newRow("group box") << "group box" << true;
        QTest::newRow("checkable group box") << "checkable group box" << false;
        QTest::newRow("plain frame") << "frame" << true;
        QTest::newRow("label, a frame") << "label" << false;
        QTest::newRow("button") << "button" << false;
    }
    void answersForItsOwnKindsOnly() {
        QFETCH(QString, kind);
        QFETCH(bool, ours);
        QWidget* control = nullptr;
        if (kind == u"entry"_s) control = new QLineEdit(window.get());
        if (kind == u"list"_s || kind == u"editable list"_s) {
            auto* list = new QComboBox(window.get());
            list->setEditable(kind == u"editable list"_s);
            control = list;
        }
        if (kind == u"group box"_s || kind == u"checkable group box"_s) {
            auto* box = new QGroupBox(window.get());
            box->setCheckable(kind == u"checkable group box"_s);
            control = box;
        }
        if (kind == u"frame"_s) control = new QFrame(window.get());
        if (kind == u"label"_s) control = new QLabel(window.get());
        if (kind == u"button"_s) control = new QPushButton(window.get());
        QVERIFY(control);
        const QString className = QString::fromLatin1(control->metaObject()->className());
        QAccessibleInterface* made = createControlsAccessible(className, control);
        const bool answered = made != nullptr;
        if (made)
            QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(made));
        QCOMPARE(answered, ours);
        // Asked for a base class's name, it stays out of the way of Qt's own answers.
        QVERIFY(!createControlsAccessible(u"QObject"_s, control));
    }

    // An entry is read run by run: one run over the whole value, whatever the offset.
    void entryIsOneRunOverItsValue_data() {
        QTest::addColumn<QString>("value");
        for (const char* value : {"0.625", "1,5", "1004.8", ""})
            QTest::newRow(*value ? value : "empty") << QString::fromLatin1(value);
    }
    void entryIsOneRunOverItsValue() {
        QFETCH(QString, value);
        auto* entry = new QLineEdit(value, window.get());
        QAccessibleInterface* iface = accessible(entry);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        compareOneRunOver(iface, value);
    }

    // An entry's label is its caption alone; the group around it is heard as its parent.
    void entryIsLabelledByItsCaptionOnly() {
        auto* box = new QGroupBox(u"Bore"_s, window.get());
        auto* entry = new QLineEdit(box);
        auto* caption = new QLabel(u"Air Pressure:"_s, box);
        caption->setBuddy(entry);
        QList<QObject*> labels;
        for (const auto& [label, relation] : accessible(entry)->relations(QAccessible::Label))
            labels << label->object();
        QCOMPARE(labels, QList<QObject*>{caption});
    }

    // A group box is named by its title as it is heard, and labels only the controls shown.
    void groupBoxLabelsItsShownControls() {
        auto* box = new QGroupBox(u"Valve && &Cv"_s, window.get());
        auto* shown = new QPushButton(u"Calculate"_s, box);
        auto* hidden = new QPushButton(u"Hidden"_s, box);
        hidden->hide();
        QAccessibleInterface* group = accessible(box);
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), u"Valve & Cv"_s);
        QList<QObject*> labelled;
        for (const auto& [control, relation] : group->relations(QAccessible::Labelled))
            labelled << control->object();
        QVERIFY(labelled.contains(shown));
        QVERIFY(!labelled.contains(hidden));
    }

    // A plain frame is layout: not named after a group box around it.
    void frameIsANamelessPane() {
        auto* box = new QGroupBox(u"Force"_s, window.get());
        auto* panel = new QFrame(box);
        QAccessibleInterface* pane = accessible(panel);
        QCOMPARE(pane->role(), QAccessible::Pane);
        QCOMPARE(pane->text(QAccessible::Name), QString());
        panel->setAccessibleName(u"Results"_s);
        QCOMPARE(pane->text(QAccessible::Name), u"Results"_s);
    }

    // A list's value is the current item as it is said, else as it is shown.
    void listSaysItsCurrentItem() {
        auto* list = new QComboBox(window.get());
        list->addItems({u"Please Select"_s, u"1.50 Bore___.625 Rod"_s});
        list->setItemData(1, u"bore 1.50, rod 0.625"_s, Qt::AccessibleTextRole);
        QAccessibleInterface* iface = accessible(list);
        QCOMPARE(iface->role(), QAccessible::ComboBox);
        QCOMPARE(iface->text(QAccessible::Value), u"Please Select"_s);
        list->setCurrentIndex(1);
        QCOMPARE(iface->text(QAccessible::Value), u"bore 1.50, rod 0.625"_s);
        QAccessibleTextInterface* text = iface->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), u"bore 1.50, rod 0.625"_s);
        QVERIFY(iface->state().collapsed && !iface->state().expanded);
    }

    // An announcer is a notification named by the sentence it last said.
    void announcerIsANotificationOfItsSentence() {
        auto* announcer = new TAnnouncer(window.get());
        QAccessibleInterface* iface = accessible(announcer);
        QCOMPARE(iface->role(), QAccessible::Notification);
        QCOMPARE(iface->text(QAccessible::Name), QString());
        announcer->announce(u"Volume 3.14 Cubic Inches"_s);
        QCOMPARE(iface->text(QAccessible::Name), u"Volume 3.14 Cubic Inches"_s);
        QCOMPARE(iface->parent()->object(), window.get());
    }
};

QTEST_MAIN(AccessibleFactoryTest)
#include "AccessibleFactoryTest.moc"
