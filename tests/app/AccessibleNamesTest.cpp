#include "app/ApplicationWindows.h"
#include "controls/UrlLabel.h"
#include "support/AccessibleOf.h"
#include "support/InLocale.h"
#include "support/OpenedUrls.h"
#include "support/RunningProgram.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

// What a screen reader hears of each control: the names, descriptions, roles and label
// relations Qt's accessibility interfaces report for the real windows.
class AccessibleNamesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { program = startWithAPoint(); }
    void cleanup() { endWithTheUsersLocale(program); }

    void controlsAreAnnounced_data();
    void controlsAreAnnounced();
    void captionsLabelTheirControls_data();
    void captionsLabelTheirControls();
    void everyKeyboardControlIsNamed_data();
    void everyKeyboardControlIsNamed();
    void linkLabelsAreLinksToTheirAddress_data();
    void linkLabelsAreLinksToTheirAddress();
    void cvFactorIsDescribedByItsPressureDrop_data();
    void cvFactorIsDescribedByItsPressureDrop();
    void panelsAreLayoutAndGroupsLabelOnlyShownControls();
    void namesFollowTheChosenUnit();
    void dialogsAreDescribedByTheirText_data();
    void dialogsAreDescribedByTheirText();

private:
    std::unique_ptr<RunningProgram> program;
};

void AccessibleNamesTest::controlsAreAnnounced_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QAccessible::Role>("role");
    const auto entry = QAccessible::EditableText;
    const auto button = QAccessible::PushButton;
    const auto radio = QAccessible::RadioButton;
    const auto list = QAccessible::ComboBox;
    const auto date = QAccessible::SpinBox;
    const auto link = QAccessible::Link;
    const auto row = [](const char* path, const char* name, const char* description,
                        QAccessible::Role role) {
        QTest::newRow(path) << QString::fromLatin1(name) << QString::fromLatin1(description)
                            << role;
    };

    // Bore sheet
    row("Velmora/PsiText", "Air Pressure", "PSI", entry);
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
    row("Velmora/BoreForce", "Cylinder Bore in Inches", "", entry);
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
    row("Velmora/UserDropText", "Cv Factor", "(5 psi drop)", entry);
    row("Velmora/CfmText", "Instantaneous Flow", "SCFM", entry);
    row("Velmora/CumFlow", "Total System SCFM", "Click here to add cfm to total.", button);
    row("Velmora/CumCfmText", "Total System Flow", "SCFM", entry);
    row("Velmora/Reset", "Reset Total SCFM", "", button);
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
    row("Velmora/Flow", pipeTable, pipeColumns, list);

    // Dialogs
    row("AboutBox/RichEdit1", "Disclaimer", "", entry);
    row("AboutBox/OKButton", "OK", "", button);
    row("AboutBox1/RichEdit1", "Contact Information", "", entry);
    row("AboutBox1/OKButton", "OK", "", button);
    row("AboutBox2/Memo1", "Contents", "", entry);
    row("AboutBox2/OKButton", "OK", "", button);
}

void AccessibleNamesTest::controlsAreAnnounced() {
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QAccessible::Role, role);
    QAccessibleInterface* iface = accessible(control(QString::fromLatin1(QTest::currentDataTag())));
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    QCOMPARE(iface->role(), role);
}

void AccessibleNamesTest::captionsLabelTheirControls_data() {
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
    QTest::newRow("AboutBox/RichEdit1") << "StaticText1";
}

void AccessibleNamesTest::captionsLabelTheirControls() {
    QFETCH(QString, caption);
    const QString path = QString::fromLatin1(QTest::currentDataTag());
    QWidget* labelled = control(path);
    auto* label = namedChild<QLabel>(*namedWindow(path.section(u'/', 0, 0)), caption);
    QCOMPARE(label->buddy(), labelled);
    // A mnemonic would hide a character of the caption and grab a key.
    QVERIFY(!label->text().contains(u'&'));

    // Qt also counts a group box around the control as its label; of captions, only this one.
    QList<QObject*> captions;
    for (const auto& [other, relation] : accessible(labelled)->relations(QAccessible::Label))
        if (qobject_cast<QLabel*>(other->object())) captions << other->object();
    QCOMPARE(captions, QList<QObject*>{label});
    QList<QAccessibleInterface*> targets;
    for (const auto& [other, relation] : accessible(label)->relations(QAccessible::Labelled))
        targets << other;
    QCOMPARE(targets, QList<QAccessibleInterface*>{accessible(labelled)});
}

void AccessibleNamesTest::everyKeyboardControlIsNamed_data() {
    QTest::addColumn<QString>("oneOfThem");
    QTest::newRow("Velmora") << "PsiText";
    QTest::newRow("AboutBox") << "RichEdit1";
    QTest::newRow("AboutBox1") << "RichEdit1";
    QTest::newRow("AboutBox2") << "Memo1";
}

void AccessibleNamesTest::everyKeyboardControlIsNamed() {
    QFETCH(QString, oneOfThem);
    QWidget* top = namedWindow(QTest::currentDataTag());
    QStringList checked;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        // Popups are windows of their own; parts with a focus proxy hand the focus on.
        if (w->window() != top || w->focusProxy()) continue;
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled()) continue;
        QAccessibleInterface* iface = accessible(w);
        const QString name = iface->text(QAccessible::Name);
        const QString what = QStringLiteral("%1 (%2)").arg(w->objectName(), name);
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(what));
        if (iface->role() == QAccessible::EditableText || iface->role() == QAccessible::SpinBox)
            QVERIFY2(name != iface->text(QAccessible::Value), qPrintable(what));
        checked << w->objectName();
    }
    QVERIFY2(checked.contains(oneOfThem), qPrintable(checked.join(u' ')));
}

void AccessibleNamesTest::linkLabelsAreLinksToTheirAddress_data() {
    QTest::addColumn<QString>("label");
    QTest::newRow("bore sheet") << "UrlLabel1";
    QTest::newRow("force sheet") << "UrlLabel2";
    QTest::newRow("Cv sheet") << "UrlLabel3";
}

void AccessibleNamesTest::linkLabelsAreLinksToTheirAddress() {
    QFETCH(QString, label);
    auto* link = program->control<TUrlLabel>(label);
    QAccessibleInterface* iface = accessible(link);
    QCOMPARE(iface->role(), QAccessible::Link);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("www.zorvell.example"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("https://www.zorvell.example/"));
    QVERIFY(iface->state().linked);

    // A screen reader follows the link by its press action, as a click would.
    QAccessibleActionInterface* actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    OpenedUrls opened;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &opened, "open");
    actions->doAction(QAccessibleActionInterface::pressAction());
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(opened.urls(), (QList<QUrl>{QUrl(QStringLiteral("https://www.zorvell.example/"))}));
}

void AccessibleNamesTest::cvFactorIsDescribedByItsPressureDrop_data() {
    QTest::addColumn<QString>("drop");
    QTest::addColumn<QString>("description");
    const auto row = [](const char* drop, const char* description) {
        QTest::newRow(*drop ? drop : "erased")
            << QString::fromLatin1(drop) << QString::fromLatin1(description);
    };
    row("7", "(7 psi drop)");
    row("12.5", "(12.5 psi drop)");
    row("", "( psi drop)");
}

void AccessibleNamesTest::cvFactorIsDescribedByItsPressureDrop() {
    QFETCH(QString, drop);
    QFETCH(QString, description);
    program->type(QStringLiteral("PSIDropText"), drop);
    QAccessibleInterface* result = accessible(program->control(QStringLiteral("UserDropText")));
    QCOMPARE(result->text(QAccessible::Description), description);
    QCOMPARE(result->text(QAccessible::Name), QStringLiteral("Cv Factor"));
}

void AccessibleNamesTest::panelsAreLayoutAndGroupsLabelOnlyShownControls() {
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
    QVERIFY2(labelled.contains(u"CvButton"_s), qPrintable(labelled.join(u' ')));
    for (const char* hidden : {"PsidCvEdit", "PsidButton", "PsidEdit", "Label22", "Bevel1"})
        QVERIFY2(!labelled.contains(QLatin1String(hidden)), hidden);

    // An entry is labelled by its caption alone; the group is heard as its parent.
    for (const auto& [label, relation] :
         accessible(program->control("PsiText"))->relations(QAccessible::Label))
        QVERIFY(!qobject_cast<QGroupBox*>(label->object()));
}

void AccessibleNamesTest::namesFollowTheChosenUnit() {
    const auto names = [this] {
        QStringList all;
        for (const char* entry : {"BoreForce", "RodForceText", "BoreText"})
            all << accessible(program->entry(entry))->text(QAccessible::Name);
        return all;
    };
    program->click("ForceMM");
    QCOMPARE(names(),
             (QStringList{u"Cylinder Bore in Millimeters"_s, u"Rod Diameter in Millimeters"_s,
                          u"Cylinder Bore in Millimeters"_s}));
    program->click("ForceInch");
    QCOMPARE(names(), (QStringList{u"Cylinder Bore in Inches"_s, u"Rod Diameter in Inches"_s,
                                   u"Cylinder Bore in Inches"_s}));
    program->click("boremm");
    QCOMPARE(names().last(), u"Cylinder Bore in Millimeters"_s);
    // Screen readers say an entry's caption in place of its name; the caption shows no unit.
    auto* caption = program->control<QLabel>("cylbore");
    QCOMPARE(accessible(caption)->text(QAccessible::Name), u"Cylinder Bore in Millimeters"_s);
    QCOMPARE(caption->text(), u"Cylinder Bore:"_s);
}

void AccessibleNamesTest::dialogsAreDescribedByTheirText_data() {
    QTest::addColumn<QString>("beginning");
    QTest::addColumn<QString>("end");
    QTest::newRow("AboutBox") << "This program is furnished only as a guide."
                              << "approved and verified by a Certified Pneumatic Specialist.";
    QTest::newRow("AboutBox1") << "Zorvell P.O. Box"
                               << "Fax: 555-0143";
}

// Read with the title as the dialog opens.
void AccessibleNamesTest::dialogsAreDescribedByTheirText() {
    QFETCH(QString, beginning);
    QFETCH(QString, end);
    QWidget* dialog = namedWindow(QTest::currentDataTag());
    dialog->show();
    const QString description = accessible(dialog)->text(QAccessible::Description);
    dialog->hide();
    QVERIFY2(description.startsWith(beginning), qPrintable(description));
    QVERIFY2(description.endsWith(end), qPrintable(description));
    QVERIFY2(!description.contains(u'\n') && !description.contains(u'\t'), qPrintable(description));
}

QTEST_MAIN(AccessibleNamesTest)
#include "AccessibleNamesTest.moc"
