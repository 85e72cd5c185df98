#include "app/Calculator.h"
#include "app/ReferenceListSpeech.h"
#include "controls/Announcer.h"
#include "controls/UrlLabel.h"
#include "dialogs/AboutBox.h"
#include "dialogs/AboutBox1.h"
#include "dialogs/HelpFile.h"
#include "support/ModalCatcher.h"
#include "support/OpenedUrls.h"
#include "support/RunningProgram.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

// What a screen reader hears: the names, descriptions, roles and label relations Qt's
// accessibility interfaces report for the real windows.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs init() and cleanup() around every test function and, for data-driven ones,
    // around every row, so nothing typed or selected in one row reaches the next.
    void init();
    void cleanup();

    void controlsAreAnnounced_data();
    void controlsAreAnnounced();
    void captionsLabelTheirControls_data();
    void captionsLabelTheirControls();
    void everyKeyboardControlIsNamed_data();
    void everyKeyboardControlIsNamed();
    void tabRowSitsInTheNamedSheets();
    void hiddenSheetIsNotAnnounced();
    void linkLabelsAreLinksToTheirAddress_data();
    void linkLabelsAreLinksToTheirAddress();
    void cvFactorIsDescribedByItsPressureDrop_data();
    void cvFactorIsDescribedByItsPressureDrop();
    void entriesReportOneRunOverTheirWholeValue_data();
    void entriesReportOneRunOverTheirWholeValue();
    void resultsAreAnnouncedOnceCalculated_data();
    void resultsAreAnnouncedOnceCalculated();
    void resultsWrittenBeforeAMessageAreAnnouncedFirst();
    void sheetsArePagesNamedByTheirTabs();
    void onlyTheSheetOnShowIsInTheTree();
    void onlyTheCurrentTabReportsTheFocus();
    void panelsAreLayoutAndGroupsLabelOnlyShownControls();
    void referenceItemsAreSaidInWords_data();
    void referenceItemsAreSaidInWords();
    void referenceListsReportTheirCurrentItem();
    void namesFollowTheChosenUnit();
    void dialogsAreDescribedByTheirText_data();
    void dialogsAreDescribedByTheirText();

private:
    // InLocale replaces the program in the middle of a test, so a control fetched before that
    // belongs to a program that is gone.
    std::unique_ptr<RunningProgram> program;
};

namespace {

// "Window/Control", as the rows name them.
QWidget* control(const QString& path) {
    // The part before the first slash picks the window and the rest picks the child:
    // "Velmora/PsiText" gives "Velmora" and "PsiText".
    return namedChild(*namedWindow(path.section(u'/', 0, 0)), path.section(u'/', 1));
}

QAccessibleInterface* accessible(QObject* object) {
    // Qt creates the interface on the first query, keeps it and owns it. Callers must not delete
    // it, and asking again for the same object gives the same pointer, which is why tests can
    // compare interfaces by address.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    // QVERIFY returns without a value, so it cannot be used in a function that returns a pointer;
    // qFatal ends the whole run instead.
    if (!iface) qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

} // namespace

// Announced numbers are written with a point unless a test asks for the comma, whatever the
// user's own decimal separator.
void AccessibilityTest::init() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    program = std::make_unique<RunningProgram>();
}

void AccessibilityTest::cleanup() {
    program.reset();
    QLocale::setDefault(QLocale::system());
}

void AccessibilityTest::controlsAreAnnounced_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QAccessible::Role>("role");
    const auto entry = QAccessible::EditableText;
    const auto button = QAccessible::PushButton;
    const auto radio = QAccessible::RadioButton;
    const auto list = QAccessible::ComboBox;
    const auto date = QAccessible::SpinBox;
    const auto link = QAccessible::Link;
    // The path serves twice: as the row's tag in the test output and as the key by which
    // controlsAreAnnounced() finds the control. It must therefore name an existing window and
    // child exactly.
    const auto row = [](const char* path, const char* name, const char* description,
                        QAccessible::Role role) {
        QTest::newRow(path) << QString::fromLatin1(name) << QString::fromLatin1(description)
                            << role;
    };

    // Bore sheet
    row("Velmora/PsiText", "Air Pressure", "PSI", entry);
    // The usual pattern for an entry: the name says what the quantity is and the description gives
    // its unit.
    row("Velmora/ForceText", "Force Required", "Pounds", entry);
    row("Velmora/SafetyText", "Safety Factor", "", entry);
    row("Velmora/BoreButton", "Get Bore Size", "", button);
    row("Velmora/AreaText", "Area Required", "Sq. Inches", entry);
    row("Velmora/BoreInchText", "Minimum Bore Size in Inches", "Inches", entry);
    row("Velmora/BoreMMText", "Minimum Bore Size in Millimeters", "Millimeters", entry);
    row("Velmora/Memo1", "Notes", "", entry);
    row("Velmora/DateTimePicker1", "Date", "", date);
    row("Velmora/UrlLabel1", "www.zorvell.example", "", link);

    // Force sheet
    row("Velmora/ForcePsi", "Air Pressure", "PSI", entry);
    // The unit is part of this name and the description stays empty, because the unit changes with
    // the radio buttons below. namesFollowTheChosenUnit() checks the other wording.
    row("Velmora/BoreForce", "Cylinder Bore in Inches", "", entry);
    // A radio button's name is only the unit, so its description must say what is measured in it.
    // On this sheet one pair serves both bore and rod; on the Cv sheet the pair is described by
    // the bore alone.
    row("Velmora/ForceInch", "Inches", "Unit of Cylinder Bore and Rod Diameter", radio);
    row("Velmora/ForceMM", "Millimeters", "Unit of Cylinder Bore and Rod Diameter", radio);
    row("Velmora/RodForceText", "Rod Diameter in Inches", "", entry);
    row("Velmora/ForceButton", "Get Force", "", button);
    row("Velmora/PushForce", "Force (Push)", "Pounds", entry);
    row("Velmora/PullForce", "Force (Pull)", "Pounds", entry);
    row("Velmora/NFPA", "NFPA", "Standard Bore and Rod sizes (in)", list);
    row("Velmora/DISPOSABLE", "Disposable", "Standard Bore and Rod sizes (in)", list);
    row("Velmora/ISO", "ISO and VDMA", "Standard Bore and Rod sizes (mm)", list);
    row("Velmora/Memo2", "Notes", "", entry);
    row("Velmora/DateTimePicker2", "Date", "", date);
    row("Velmora/UrlLabel2", "www.zorvell.example", "", link);

    // Cv sheet
    row("Velmora/Psi2Text", "Air Pressure", "PSI", entry);
    row("Velmora/TempText", "Room Temperature", "Degrees F", entry);
    row("Velmora/BoreText", "Cylinder Bore in Inches", "", entry);
    row("Velmora/boreinch", "Inches", "Unit of Cylinder Bore", radio);
    row("Velmora/boremm", "Millimeters", "Unit of Cylinder Bore", radio);
    row("Velmora/StrokeText", "Stroke Length", "Inches", entry);
    row("Velmora/TimeText", "Stroke Time", "Seconds", entry);
    row("Velmora/NumCylText", "No. of Cylinders", "", entry);
    row("Velmora/PSIDropText", "Pressure Drop", "PSI", entry);
    row("Velmora/CvButton", "Get Cv Factor", "", button);
    row("Velmora/VolumeText", "Volume", "Cubic Inches", entry);
    // The description repeats the pressure drop in force when the program starts.
    // cvFactorIsDescribedByItsPressureDrop() checks that it follows the entry.
    row("Velmora/UserDropText", "Cv Factor", "(5 psi drop)", entry);
    row("Velmora/CfmText", "Instantaneous Flow", "SCFM", entry);
    // A button named after the total it adds to, so the description has to tell what pressing it
    // does.
    row("Velmora/CumFlow", "Total System SCFM", "Click here to add cfm to total.", button);
    row("Velmora/CumCfmText", "Total System Flow", "SCFM", entry);
    row("Velmora/Reset", "Reset Total SCFM", "", button);
    // The entry, button and result for a selected valve are hidden at the start, as
    // panelsAreLayoutAndGroupsLabelOnlyShownControls() relies on, yet they must carry their names
    // already.
    row("Velmora/PsidCvEdit", "Cv of Selected Valve", "", entry);
    row("Velmora/PsidButton", "Get PSI Drop", "", button);
    row("Velmora/PsidEdit", "Pressure Drop of Selected Valve", "", entry);
    row("Velmora/Memo3", "Notes", "", entry);
    row("Velmora/DateTimePicker3", "Date", "", date);
    row("Velmora/UrlLabel3", "www.zorvell.example", "", link);

    // Hidden sheet
    const char* pipeTable =
        "Maximum Recommended Air Flow (scfm) thru ANSI Standard Weight Schedule 40 Pipe";
    const char* pipeColumns =
        "Applied Pressure (psig), then Nominal Standard Pipe Size 1/8\" to 1-1/2\"";
    // The list is asked for directly here. hiddenSheetIsNotAnnounced() checks the other way in,
    // from the window down, where this sheet's tab must not turn up.
    row("Velmora/Flow", pipeTable, pipeColumns, list);

    // Dialogs
    row("AboutBox/RichEdit1", "Disclaimer", "", entry);
    row("AboutBox/OKButton", "OK", "", button);
    // The dialogs share control names such as RichEdit1 and OKButton, so only the window part of
    // the path tells these rows apart.
    row("AboutBox1/RichEdit1", "Contact Information", "", entry);
    row("AboutBox1/OKButton", "OK", "", button);
    row("AboutBox2/Memo1", "Contents", "", entry);
    row("AboutBox2/OKButton", "OK", "", button);
}

void AccessibilityTest::controlsAreAnnounced() {
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QAccessible::Role, role);
    // The interface is queried without showing the control's sheet or dialog first, so these
    // properties must be right from construction on.
    QAccessibleInterface* iface = accessible(control(QString::fromLatin1(QTest::currentDataTag())));
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    QCOMPARE(iface->role(), role);
}

void AccessibilityTest::captionsLabelTheirControls_data() {
    // Object name of the caption label, which is looked up in the same window as the control in
    // the tag.
    QTest::addColumn<QString>("caption");
    QTest::newRow("Velmora/PsiText") << "Label13";
    QTest::newRow("Velmora/ForceText") << "Label14";
    QTest::newRow("Velmora/SafetyText") << "Label21";
    QTest::newRow("Velmora/AreaText") << "areareqd";
    QTest::newRow("Velmora/BoreInchText") << "minbore";
    QTest::newRow("Velmora/ForcePsi") << "Label15";
    QTest::newRow("Velmora/BoreForce") << "Label16";
    QTest::newRow("Velmora/RodForceText") << "RodLabel";
    QTest::newRow("Velmora/PushForce") << "PushLabel";
    QTest::newRow("Velmora/PullForce") << "PullLabel";
    QTest::newRow("Velmora/NFPA") << "StaticText2";
    QTest::newRow("Velmora/DISPOSABLE") << "StaticText4";
    QTest::newRow("Velmora/ISO") << "StaticText7";
    QTest::newRow("Velmora/Psi2Text") << "Label1";
    QTest::newRow("Velmora/TempText") << "Label9";
    QTest::newRow("Velmora/BoreText") << "cylbore";
    QTest::newRow("Velmora/StrokeText") << "strokeLength";
    QTest::newRow("Velmora/TimeText") << "stroketimelbl";
    QTest::newRow("Velmora/NumCylText") << "Label20";
    QTest::newRow("Velmora/PSIDropText") << "Label23";
    QTest::newRow("Velmora/VolumeText") << "volum";
    QTest::newRow("Velmora/UserDropText") << "CvTwoLbl";
    QTest::newRow("Velmora/CfmText") << "cfmlabel";
    QTest::newRow("Velmora/PsidCvEdit") << "Label22";
    QTest::newRow("Velmora/PsidEdit") << "Label24";
    QTest::newRow("Velmora/Flow") << "StaticText9";
    // The one row outside the main window; it is why the test takes the window from the tag
    // instead of assuming Velmora.
    QTest::newRow("AboutBox/RichEdit1") << "StaticText1";
}

void AccessibilityTest::captionsLabelTheirControls() {
    QFETCH(QString, caption);
    const QString path = QString::fromLatin1(QTest::currentDataTag());
    QWidget* labelled = control(path);
    auto* label = namedChild<QLabel>(*namedWindow(path.section(u'/', 0, 0)), caption);
    // Qt derives the label relation from a QLabel's buddy, so this is checked first: if it fails,
    // the relations below could not hold either.
    QCOMPARE(label->buddy(), labelled);
    // A mnemonic would hide a character of the caption and grab a key.
    QVERIFY(!label->text().contains(u'&'));

    // Qt also counts a group box around the control as its label; of captions, only this one.
    QList<QObject*> captions;
    for (const auto& [other, relation] : accessible(labelled)->relations(QAccessible::Label))
        if (qobject_cast<QLabel*>(other->object())) captions << other->object();
    // Comparing the whole list, not just looking for the caption, also fails when a second label
    // claims the same control.
    QCOMPARE(captions, QList<QObject*>{label});
    QList<QAccessibleInterface*> targets;
    // The opposite direction, from caption to control. It must lead to exactly one target, and to
    // the very interface Qt hands out for that control.
    for (const auto& [other, relation] : accessible(label)->relations(QAccessible::Labelled))
        targets << other;
    QCOMPARE(targets, QList<QAccessibleInterface*>{accessible(labelled)});
}

void AccessibilityTest::everyKeyboardControlIsNamed_data() {
    // Name of a control the walk must come across in that window; it guards against a walk that
    // finds nothing and so passes.
    QTest::addColumn<QString>("oneOfThem");
    QTest::newRow("Velmora") << "PsiText";
    QTest::newRow("AboutBox") << "RichEdit1";
    QTest::newRow("AboutBox1") << "RichEdit1";
    QTest::newRow("AboutBox2") << "Memo1";
}

void AccessibilityTest::everyKeyboardControlIsNamed() {
    QFETCH(QString, oneOfThem);
    QWidget* top = namedWindow(QTest::currentDataTag());
    QStringList checked;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        // Popups are windows of their own; parts with a focus proxy hand the focus on.
        if (w->window() != top || w->focusProxy()) continue;
        // What is left are the controls the Tab key can stop at. Visibility is deliberately not
        // asked for here, so controls on sheets that are not on show are checked as well.
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled()) continue;
        QAccessibleInterface* iface = accessible(w);
        const QString name = iface->text(QAccessible::Name);
        const QString what = QStringLiteral("%1 (%2)").arg(w->objectName(), name);
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(what));
        // An entry whose name equals its value would be heard as its contents with no word on what
        // they mean, so a name that merely echoes the value does not count.
        if (iface->role() == QAccessible::EditableText || iface->role() == QAccessible::SpinBox)
            QVERIFY2(name != iface->text(QAccessible::Value), qPrintable(what));
        checked << w->objectName();
    }
    // Without this, a window in which every child was skipped would pass. On failure the message
    // lists the controls that were checked.
    QVERIFY2(checked.contains(oneOfThem), qPrintable(checked.join(u' ')));
}

void AccessibilityTest::tabRowSitsInTheNamedSheets() {
    auto* pages = program->control<QTabWidget>(QStringLiteral("PageControl1"));
    // A sheet other than the first is chosen, so that a row named after its first tab instead of
    // its current one would be noticed.
    pages->setCurrentWidget(program->control(QStringLiteral("ForceSheet")));
    QAccessibleInterface* row = accessible(pages->tabBar());
    QCOMPARE(row->role(), QAccessible::PageTabList);
    // Qt names the row by its current tab; the tab control around it carries the row's name.
    QCOMPARE(row->text(QAccessible::Name), QStringLiteral("Cylinder Force"));
    QCOMPARE(row->parent()->object(), pages);
    QCOMPARE(row->parent()->text(QAccessible::Name), QStringLiteral("Sheets"));

    QStringList tabs;
    // A QTabBar's interface also counts its scroll buttons as children, hence the filter by role
    // before names are collected.
    for (int i = 0; i < row->childCount(); ++i)
        if (row->child(i)->role() == QAccessible::PageTab)
            tabs << row->child(i)->text(QAccessible::Name);
    // Three captions although the tab control holds a fourth page, at index 3; its tab must not be
    // reported.
    QCOMPARE(tabs,
             (QStringList{u"Cylinder Bore Size"_s, u"Cylinder Force"_s, u"Valve Cv Rating"_s}));
}

// A screen reader walks the tree from the window down and hears every page tab it meets:
// the never-shown sheet's tab is not among them, though the sheet stays in the tab control.
void AccessibilityTest::hiddenSheetIsNotAnnounced() {
    auto* pages = program->control<QTabWidget>("PageControl1");
    // Indexes count from zero, so the hidden sheet is the fourth page. This makes sure it is
    // really there, since the test would prove nothing if the page had been removed.
    QCOMPARE(pages->indexOf(program->control("TabSheet1")), 3);

    QStringList heard;
    QList<QAccessibleInterface*> pending{accessible(Velmora)};
    while (!pending.isEmpty()) {
        // Taking from the front and appending children at the back walks the tree level by level,
        // so tabs of one row are met in their order from left to right.
        QAccessibleInterface* node = pending.takeFirst();
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface* child = node->child(i)) pending << child;
        if (node->role() != QAccessible::PageTab) continue;
        const QString name = node->text(QAccessible::Name);
        QVERIFY2(!node->state().invisible && node->state().focusable, qPrintable(name));
        // Before the name is added, the number of names heard so far is the index this tab should
        // have: 0, 1, then 2. A hidden tab left among them would shift the count.
        QCOMPARE(node->parent()->indexOfChild(node), int(heard.size()));
        heard << name;
    }
    QCOMPARE(heard,
             (QStringList{u"Cylinder Bore Size"_s, u"Cylinder Force"_s, u"Valve Cv Rating"_s}));

    // The row reached through the tree is the one asked for directly.
    QAccessibleInterface* row = accessible(pages->tabBar());
    QAccessibleInterface* tabControl = accessible(pages);
    QList<QAccessibleInterface*> rows;
    for (int i = 0; i < tabControl->childCount(); ++i)
        if (tabControl->child(i)->role() == QAccessible::PageTabList) rows << tabControl->child(i);
    // One row, and the same interface object: a second one created just for the tree would fail
    // here even if it reported the same names.
    QCOMPARE(rows, QList<QAccessibleInterface*>{row});

    // Pressing a tab shows its sheet, as a click would.
    row->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Child 2 is the third tab, counted from zero, which belongs to the Cv sheet.
    QCOMPARE(pages->currentWidget(), program->control("CvSheet"));
}

void AccessibilityTest::linkLabelsAreLinksToTheirAddress_data() {
    QTest::addColumn<QString>("label");
    QTest::newRow("bore sheet") << "UrlLabel1";
    QTest::newRow("force sheet") << "UrlLabel2";
    QTest::newRow("Cv sheet") << "UrlLabel3";
}

void AccessibilityTest::linkLabelsAreLinksToTheirAddress() {
    QFETCH(QString, label);
    auto* link = program->control<TUrlLabel>(label);
    QAccessibleInterface* iface = accessible(link);
    QCOMPARE(iface->role(), QAccessible::Link);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("www.zorvell.example"));
    // The value is the full address with its scheme, while the name is the caption as shown; the
    // two come from different properties of the label.
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("https://www.zorvell.example/"));
    QVERIFY(iface->state().linked);

    // A screen reader follows the link by its press action, as a click would.
    QAccessibleActionInterface* actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    OpenedUrls opened;
    // While this handler is set, Qt passes https addresses to the slot named "open" on this object
    // instead of starting a browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &opened, "open");
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Removed before the comparison, because a failing QCOMPARE leaves the function at once and
    // destroys the object the handler points to.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // Comparing with a list of one also catches a press that opens the address twice.
    QCOMPARE(opened.urls(), (QList<QUrl>{QUrl(QStringLiteral("https://www.zorvell.example/"))}));
}

void AccessibilityTest::cvFactorIsDescribedByItsPressureDrop_data() {
    QTest::addColumn<QString>("drop");
    QTest::addColumn<QString>("description");
    const auto row = [](const char* drop, const char* description) {
        // An empty string would make an unreadable row tag, so the row with nothing typed gets a
        // name of its own.
        QTest::newRow(*drop ? drop : "erased")
            << QString::fromLatin1(drop) << QString::fromLatin1(description);
    };
    row("7", "(7 psi drop)");
    row("12.5", "(12.5 psi drop)");
    // The typed text goes in unchanged, so an erased entry leaves the blank that followed the
    // number: "( psi drop)".
    row("", "( psi drop)");
}

void AccessibilityTest::cvFactorIsDescribedByItsPressureDrop() {
    QFETCH(QString, drop);
    QFETCH(QString, description);
    // Typing alone must update the description; no calculation is started here.
    program->type(QStringLiteral("PSIDropText"), drop);
    QAccessibleInterface* result = accessible(program->control(QStringLiteral("UserDropText")));
    QCOMPARE(result->text(QAccessible::Description), description);
    QCOMPARE(result->text(QAccessible::Name), QStringLiteral("Cv Factor"));
}

namespace {

// What the program announced, and whether a message box was open at that moment.
struct Announcement {
    QString text;
    // Has to be recorded as the announcement arrives, since the box may be closed by the time the
    // test looks.
    bool underABox;
};

// Listens to the window's announcements as a screen reader would hear them: a notification
// that appears, named by the sentence.
class AnnouncementListener : public QObject {
public:
    AnnouncementListener() {
        auto* announcer = Velmora->findChild<TAnnouncer*>();
        // This leaves only the constructor. The test is marked as failed but runs on with a
        // listener that hears nothing.
        QVERIFY(announcer);
        // With the listener as context, the connection ends when the listener is destroyed. The
        // checks inside run during the signal, so they see the announcer in the state a screen
        // reader would find it in.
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

// The program started anew with a locale's decimal separator, and the usual one afterwards.
struct InLocale {
    InLocale(std::unique_ptr<RunningProgram>& program, const QLocale& locale) : m_program(program) {
        m_program.reset();
        QLocale::setDefault(locale);
        m_program = std::make_unique<RunningProgram>();
    }
    ~InLocale() {
        m_program.reset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_program = std::make_unique<RunningProgram>();
    }
    std::unique_ptr<RunningProgram>& m_program;
};

QLocale localeOf(bool comma) {
    // German writes the decimal separator as a comma, American English as a point; nothing else
    // about the two locales matters to these tests.
    return comma ? QLocale(QLocale::German, QLocale::Germany)
                 : QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace

void AccessibilityTest::entriesReportOneRunOverTheirWholeValue_data() {
    QTest::addColumn<QString>("value");
    for (const char* value : {"0.625", "1000", "1004.8", "2", "1,5", ""})
        QTest::newRow(*value ? value : "empty") << QString::fromLatin1(value);
}

// A screen reader reads an entry run by run; a run that ends early cuts the value short.
void AccessibilityTest::entriesReportOneRunOverTheirWholeValue() {
    QFETCH(QString, value);
    QLineEdit* entry = program->entry("ForceText");
    // Set directly instead of typed, so the value is in the entry exactly as the row gives it.
    entry->setText(value);
    QAccessibleTextInterface* text = accessible(entry)->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), int(value.size()));
    QCOMPARE(text->text(0, text->characterCount()), value);
    // Start, middle and end of the text. For "1004.8", six characters long, the offsets are 0, 3
    // and 6, and each must report the run 0 to 6. For an empty entry all three are 0 and the run
    // is empty.
    for (int offset : {0, int(value.size()) / 2, int(value.size())}) {
        // Started at -1 so that a call which leaves them unset fails the comparisons, even for an
        // empty entry, where 0 is the right answer for both.
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, int(value.size()));
    }
}

void AccessibilityTest::resultsAreAnnouncedOnceCalculated_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("said");
    // The three figures describe one circle: an area of 2.5 has a diameter of 2 * sqrt(2.5 /
    // 3.1416) = 1.78, and 1.784 inches times 25.4 is 45.3 millimeters, said as 45.
    QTest::newRow("point") << false
                           << "Area Required 2.5 Sq. Inches, Minimum Bore Size 1.78 Inches, "
                              "Minimum Bore Size 45 Millimeters";
    // Only the decimal separator inside the numbers changes; the commas between the results are
    // part of the sentence and stay.
    QTest::newRow("comma") << true
                           << "Area Required 2,5 Sq. Inches, Minimum Bore Size 1,78 Inches, "
                              "Minimum Bore Size 45 Millimeters";
}

void AccessibilityTest::resultsAreAnnouncedOnceCalculated() {
    QFETCH(bool, comma);
    QFETCH(QString, said);
    InLocale locale(program, localeOf(comma));
    // Created after the restart, so that it finds the announcer of the new program. Being declared
    // later it is also destroyed first, before InLocale ends that program.
    AnnouncementListener listener;
    program->click("BoreButton");
    // Said once the calculation is over, in one sentence.
    QVERIFY(listener.announced.isEmpty());
    // Lets events run until the sentence arrives, since it is not said during the click itself.
    QTRY_COMPARE(listener.announced.size(), 1);
    QCOMPARE(listener.announced.first().text, said);
    QCoreApplication::processEvents();
    // One more round of events shows that no second announcement was still waiting.
    QCOMPARE(listener.announced.size(), 1);
}

// The Cv calculation stops at a pressure outside the table, after showing the volume.
void AccessibilityTest::resultsWrittenBeforeAMessageAreAnnouncedFirst() {
    // Set up before the click, because the message box comes up while click() is still running.
    ModalCatcher boxes;
    AnnouncementListener listener;
    program->type("Psi2Text", "150");
    program->click("CvButton");
    QCOMPARE(boxes.boxes().size(), 1);
    // A plain QCOMPARE, unlike in the test above: the volume must already have been said when
    // click() returns, not at some later turn of the event loop.
    QCOMPARE(listener.announced.size(), 1);
    QCOMPARE(listener.announced.first().text, u"Volume 3.14 Cubic Inches"_s);
    // Said before the box opened; afterwards a screen reader would be busy with the message and
    // its window.
    QVERIFY(!listener.announced.first().underABox);
    QCoreApplication::processEvents();
    // The volume, already said ahead of the message, must not be said again once events run.
    QCOMPARE(listener.announced.size(), 1);
}

void AccessibilityTest::sheetsArePagesNamedByTheirTabs() {
    auto* pages = program->control<QTabWidget>("PageControl1");
    const QStringList captions{u"Cylinder Bore Size"_s, u"Cylinder Force"_s, u"Valve Cv Rating"_s};
    const QStringList sheets{u"BoreSheet"_s, u"ForceSheet"_s, u"CvSheet"_s};
    // Captions and sheets are paired by position. Only one of the sheets is on show, yet each must
    // already carry the caption of its own tab.
    for (int i = 0; i < sheets.size(); ++i) {
        QAccessibleInterface* sheet = accessible(program->control(sheets[i]));
        QCOMPARE(sheet->role(), QAccessible::PropertyPage);
        QCOMPARE(sheet->text(QAccessible::Name), captions[i]);
    }
    // The stack holding them is layout, heard as nothing.
    auto* stack = pages->findChild<QStackedWidget*>();
    QCOMPARE(accessible(stack)->role(), QAccessible::Client);
}

// A screen reader that once read a hidden sheet's states would hold it as not visible after
// it is shown: the tree offers only the sheet on show, and each control on it is reached from
// the window down.
void AccessibilityTest::onlyTheSheetOnShowIsInTheTree() {
    auto* pages = program->control<QTabWidget>("PageControl1");
    QAccessibleInterface* stack = accessible(pages->findChild<QStackedWidget*>());
    for (const char* name : {"BoreSheet", "CvSheet", "ForceSheet"}) {
        QWidget* sheet = program->control(name);
        pages->setCurrentWidget(sheet);
        QCOMPARE(stack->childCount(), 1);
        QCOMPARE(stack->child(0)->object(), sheet);
        // The sheet on show is child 0, and for the other two indexOfChild() must give -1. The
        // objects still exist, so their interfaces can be asked for; they are just not part of the
        // tree.
        for (const char* other : {"BoreSheet", "ForceSheet", "CvSheet"})
            QCOMPARE(stack->indexOfChild(accessible(program->control(other))),
                     qstrcmp(other, name) == 0 ? 0 : -1);
    }
    pages->setCurrentWidget(program->control("CvSheet"));
    QAccessibleInterface* node = accessible(program->control("Psi2Text"));
    // Climbs from an entry to the top. At each step the parent must list the node it was reached
    // from; a parent that does not would leave the control out of reach for a walk from above.
    while (QAccessibleInterface* parent = node->parent()) {
        QVERIFY2(parent->indexOfChild(node) >= 0, qPrintable(parent->text(QAccessible::Name)));
        node = parent;
    }
    // The climb ends at the interface without a parent, which has to be the application and not
    // some widget cut off from the tree.
    QCOMPARE(node->role(), QAccessible::Application);
}

void AccessibilityTest::onlyTheCurrentTabReportsTheFocus() {
    auto* pages = program->control<QTabWidget>("PageControl1");
    Velmora->activateWindow();
    // Focus is reported only inside the active window, and activation is asynchronous under a
    // window manager, so the test waits for it before setting the focus.
    QVERIFY(QTest::qWaitForWindowActive(Velmora));
    pages->tabBar()->setFocus();
    pages->setCurrentWidget(program->control("ForceSheet"));
    QAccessibleInterface* row = accessible(pages->tabBar());
    // The row as a whole has the focus, but of its tabs only the current one may say so; otherwise
    // a screen reader could not tell which tab the user is on.
    QVERIFY(row->state().focused);
    QList<bool> focused;
    for (int i = 0; i < row->childCount(); ++i)
        if (row->child(i)->role() == QAccessible::PageTab)
            focused << row->child(i)->state().focused;
    // Force is the second of the three tabs, so only the middle value is true.
    QCOMPARE(focused, (QList<bool>{false, true, false}));
}

void AccessibilityTest::panelsAreLayoutAndGroupsLabelOnlyShownControls() {
    // A plain frame inside a group box is not named after the box a second time.
    for (const char* panel : {"Panel3", "ForcePanel", "Panel4", "Bevel3"}) {
        QAccessibleInterface* iface = accessible(program->control(panel));
        QCOMPARE(iface->role(), QAccessible::Pane);
        QCOMPARE(iface->text(QAccessible::Name), QString());
    }
    QAccessibleInterface* group = accessible(program->control("Cvrating"));
    QCOMPARE(group->role(), QAccessible::Grouping);
    QCOMPARE(group->text(QAccessible::Name), u"Valve Cv Calculations"_s);
    QStringList labelled;
    for (const auto& [control, relation] : group->relations(QAccessible::Labelled))
        labelled << control->object()->objectName();
    // Proves that the group does label its visible controls; without it, an empty list would
    // satisfy the checks for hidden ones below.
    QVERIFY2(labelled.contains(u"CvButton"_s), qPrintable(labelled.join(u' ')));
    for (const char* hidden : {"PsidCvEdit", "PsidButton", "PsidEdit", "Label22", "Bevel1"})
        QVERIFY2(!labelled.contains(QLatin1String(hidden)), hidden);

    // An entry is labelled by its caption alone; the group is heard as its parent.
    for (const auto& [label, relation] :
         accessible(program->control("PsiText"))->relations(QAccessible::Label))
        QVERIFY(!qobject_cast<QGroupBox*>(label->object()));
}

void AccessibilityTest::referenceItemsAreSaidInWords_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("said");
    const auto row = [](const char* shown, char separator, const char* said) {
        // The separator is part of the tag because the same item appears with both separators, and
        // the tags would otherwise be alike.
        QTest::addRow("%s, %c", shown, separator)
            << QString::fromLatin1(shown) << QChar::fromLatin1(separator)
            << QString::fromLatin1(said);
    };
    // The underscores become a comma and a space, the words move in front of their numbers, and a
    // number starting with its point gains a zero: ".625" is said as "0.625".
    row("1.50 Bore___.625 Rod", '.', "bore 1.50, rod 0.625");
    row("1.50 Bore___.625 Rod", ',', "bore 1,50, rod 0,625");
    row(".4375 Bore___0.18 Rod", ',', "bore 0,4375, rod 0,18");
    // Digits are kept as written: "10.0" does not shrink to "10".
    row("10.0 Bore___1.75 Rod", '.', "bore 10.0, rod 1.75");
    row("320 Bore___63 Rod", ',', "bore 320, rod 63");
    // Text that is not a bore and rod pair comes back unchanged.
    row("Please Select", ',', "Please Select");
}

void AccessibilityTest::referenceItemsAreSaidInWords() {
    QFETCH(QString, shown);
    QFETCH(QChar, separator);
    QFETCH(QString, said);
    QCOMPARE(spokenReferenceItem(shown, separator), said);
}

void AccessibilityTest::referenceListsReportTheirCurrentItem() {
    InLocale locale(program, localeOf(true));
    auto* list = program->control<QComboBox>("NFPA");
    QAccessibleInterface* iface = accessible(list);
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    QCOMPARE(iface->text(QAccessible::Name), u"NFPA"_s);
    // No item is chosen at the start, so there is no value to say.
    QCOMPARE(iface->text(QAccessible::Value), QString());

    program->reveal(list);
    list->setFocus();
    // The first Down goes from no selection to row 0 and the second to row 1, the item compared
    // next.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    // What is shown keeps its point and underscores even in a comma locale; only the spoken form
    // below differs.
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
    // The list view's child 1 is the item in row 1, the one just selected.
    QAccessibleInterface* item = accessible(list->view())->child(1);
    QCOMPARE(item->text(QAccessible::Name), u"bore 1,50, rod 0,625"_s);
}

void AccessibilityTest::namesFollowTheChosenUnit() {
    // Reads the names anew on each call, so one list can be compared after every click.
    const auto names = [this] {
        QStringList all;
        for (const char* entry : {"BoreForce", "RodForceText", "BoreText"})
            all << accessible(program->entry(entry))->text(QAccessible::Name);
        return all;
    };
    program->click("ForceMM");
    // The last name belongs to the entry on the Cv sheet: the unit chosen on the Force sheet
    // applies there too.
    QCOMPARE(names(),
             (QStringList{u"Cylinder Bore in Millimeters"_s, u"Rod Diameter in Millimeters"_s,
                          u"Cylinder Bore in Millimeters"_s}));
    program->click("ForceInch");
    QCOMPARE(names(), (QStringList{u"Cylinder Bore in Inches"_s, u"Rod Diameter in Inches"_s,
                                   u"Cylinder Bore in Inches"_s}));
    program->click("boremm");
    // Only the Cv sheet's entry is looked at after a click on that sheet's own button.
    QCOMPARE(names().last(), u"Cylinder Bore in Millimeters"_s);
    // Screen readers say an entry's caption in place of its name; the caption shows no unit.
    auto* caption = program->control<QLabel>("cylbore");
    QCOMPARE(accessible(caption)->text(QAccessible::Name), u"Cylinder Bore in Millimeters"_s);
    QCOMPARE(caption->text(), u"Cylinder Bore:"_s);
}

void AccessibilityTest::dialogsAreDescribedByTheirText_data() {
    QTest::addColumn<QString>("beginning");
    QTest::addColumn<QString>("end");
    // The tag is the dialog's name. Only the beginning and the end of the text are compared, which
    // shows that it is complete without repeating all of it here.
    QTest::newRow("AboutBox") << "This program is furnished only as a guide."
                              << "approved and verified by a Certified Pneumatic Specialist.";
    QTest::newRow("AboutBox1") << "Zorvell P.O. Box"
                               << "Fax: 555-0143";
}

// Read with the title as the dialog opens.
void AccessibilityTest::dialogsAreDescribedByTheirText() {
    QFETCH(QString, beginning);
    QFETCH(QString, end);
    QWidget* dialog = namedWindow(QTest::currentDataTag());
    // Plain show() returns at once, whereas showing the dialog modally would hold the test until
    // someone closed it.
    dialog->show();
    const QString description = accessible(dialog)->text(QAccessible::Description);
    // Hidden before the checks, since a failing one leaves the function and would leave the dialog
    // open.
    dialog->hide();
    QVERIFY2(description.startsWith(beginning), qPrintable(description));
    QVERIFY2(description.endsWith(end), qPrintable(description));
    // The description is one running line, so line breaks and tabs in the dialog's text must have
    // been replaced.
    QVERIFY2(!description.contains(u'\n') && !description.contains(u'\t'), qPrintable(description));
}

// Provides main(). The moc output is included after it because the Q_OBJECT class is declared in
// this source and not in a header.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
