#include "support/OnModal.h"
#include "support/RunningProgram.h"
#include "support/UiaRecording.h"

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

// What Windows screen readers are told through UI Automation as the program is used, with
// the real windows of Qt's windows platform, in the user's regional settings: the events the
// program raises, recorded by the stand-in uiautomationcore.dll.
class UiaEventsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { program.reset(); }

    void resultsAreSpokenOnceCalculated_data();
    void resultsAreSpokenOnceCalculated();
    void messageBoxComesAfterTheResults();
    void sheetChangesNameTheSheet_data();
    void sheetChangesNameTheSheet();
    void listItemsAreSaidInWords();
    void keysGiveFocusToWhatHasTheKeyboard_data();
    void keysGiveFocusToWhatHasTheKeyboard();
    void enterOnAButtonComesBackToIt();
    void dialogsAreHeardOpeningAndClosing_data();
    void dialogsAreHeardOpeningAndClosing();
    void linkCopyMenuIsReachedByKeyboard();

private:
    UiaRecording uia;
    std::unique_ptr<RunningProgram> program;
};

namespace {

const QString TabRow = u"qt_tabwidget_tabbar"_s;

QString listed(const QList<UiaEvent>& events) {
    QStringList lines;
    for (const UiaEvent& e : events)
        lines << e.toString();
    return u"\n"_s + lines.join(u'\n');
}

QList<UiaEvent> notifications(const QList<UiaEvent>& events) {
    QList<UiaEvent> found;
    for (const UiaEvent& e : events)
        if (e.event == u"notification") found << e;
    return found;
}

const UiaEvent* lastFocus(const QList<UiaEvent>& events) {
    for (auto e = events.crbegin(); e != events.crend(); ++e)
        if (e->event == u"focus") return &*e;
    return nullptr;
}

// What has the keyboard, as a screen reader should be told: the active item of an open menu
// or of the menu bar, or else the focused control.
QString keyboardOwner() {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        if (menu->activeAction()) return menu->activeAction()->text().remove(u'&');
    if (QAction* bar = Velmora->menuBar()->activeAction()) return bar->text().remove(u'&');
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

QString named(const UiaElement& element) {
    return element.type == u"MenuItem" ? element.name : element.objectName();
}

void press(QKeyCombination key) {
    QWidget* target = QApplication::activePopupWidget();
    if (!target) target = QApplication::focusWidget();
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

} // namespace

void UiaEventsTest::initTestCase() {
    QVERIFY2(uia.loaded(), "the system folder's uiautomationcore.dll is not the recorder "
                           "(WINE_NATIVE_DLLS names it for this test)");
}

void UiaEventsTest::init() {
    program = std::make_unique<RunningProgram>();
    QVERIFY2(Velmora->windowHandle() && Velmora->windowHandle()->handle(),
             "no native window: Qt's windows platform under Wine needs an X display, for the "
             "Wine session too (scripts/test-windows starts one)");
    Velmora->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Velmora));
    uia.listen(Velmora);
}

void UiaEventsTest::resultsAreSpokenOnceCalculated_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("said");
    QTest::newRow("Get Bore Size")
        << "BoreButton" << QStringList{}
        << "Area Required 2.5 Sq. Inches, Minimum Bore Size 1.78 Inches, "
           "Minimum Bore Size 45 Millimeters";
    // The pull force is wider than its field.
    QTest::newRow("Get Force") << "ForceButton"
                               << QStringList{u"ForcePsi=90"_s, u"BoreForce=8"_s,
                                              u"RodForceText=1.375"_s}
                               << "Force (Push) 4521.6 Pounds, Force (Pull) 4388.03 Pounds";
    QTest::newRow("Get Cv Factor")
        << "CvButton" << QStringList{}
        << "Volume 3.14 Cubic Inches, Instantaneous Flow 0.62 SCFM, Cv Factor 0.034 (5 psi drop)";
}

// Said unasked, whatever has the focus: a notification on the window, once, in the words a
// Linux screen reader hears; again when the same results come again.
void UiaEventsTest::resultsAreSpokenOnceCalculated() {
    QFETCH(QString, button);
    QFETCH(QStringList, typed);
    QFETCH(QString, said);
    for (const QString& entry : typed)
        program->type(entry.section(u'=', 0, 0), regional(entry.section(u'=', 1)));
    (void)uia.take();
    for (int time = 1; time <= 2; ++time) {
        program->click(button);
        QList<UiaEvent> events;
        QTRY_VERIFY2(!notifications(events += uia.take()).isEmpty(), qPrintable(listed(events)));
        QCoreApplication::processEvents();
        events += uia.take();
        const QList<UiaEvent> spoken = notifications(events);
        QVERIFY2(spoken.size() == 1, qPrintable(listed(events)));
        QCOMPARE(spoken.first().text, regional(said));
        QVERIFY(spoken.first().element.onWindow);
        QCOMPARE(spoken.first().element.name, Velmora->windowTitle());
        QCOMPARE(spoken.first().processing, 1); // NotificationProcessing_ImportantMostRecent
    }
}

// The Cv calculation stops at a pressure outside the table, after showing the volume: the
// volume is said before the message box is heard, and the box holds its text.
void UiaEventsTest::messageBoxComesAfterTheResults() {
    program->type("Psi2Text", "150");
    (void)uia.take();
    QList<UiaEvent> beforeTheBox;
    QList<UiaElement> boxTree;
    QString message;
    QString caption;
    OnModal answer([&](QWidget& box) {
        beforeTheBox = uia.take();
        boxTree = uia.tree(&box);
        message = static_cast<QMessageBox&>(box).text();
        caption = box.windowTitle();
        QTest::keyClick(box.focusWidget(), Qt::Key_Return);
    });
    program->click("CvButton");
    QVERIFY(answer.acted());
    QVERIFY(!answer.leftOpen());

    int spokenAt = -1;
    int boxAt = -1;
    for (int i = 0; i < beforeTheBox.size(); ++i) {
        if (spokenAt < 0 && beforeTheBox[i].event == u"notification") spokenAt = i;
        if (boxAt < 0 && beforeTheBox[i].element.window == caption) boxAt = i;
    }
    QVERIFY2(spokenAt >= 0 && boxAt > spokenAt, qPrintable(listed(beforeTheBox)));
    QCOMPARE(beforeTheBox[spokenAt].text, regional(u"Volume 3.14 Cubic Inches"_s));
    QVERIFY(!message.isEmpty());
    bool boxSaysIt = false;
    for (const UiaElement& e : boxTree)
        boxSaysIt |= e.name == message;
    QVERIFY2(boxSaysIt, qPrintable(message));
}

void UiaEventsTest::sheetChangesNameTheSheet_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("startSheet");
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QString>("heard");
    QTest::newRow("Ctrl+Tab") << "PsiText"
                              << "BoreSheet" << QKeyCombination(Qt::ControlModifier, Qt::Key_Tab)
                              << "Cylinder Force";
    QTest::newRow("Ctrl+Shift+Tab")
        << "PsiText"
        << "BoreSheet" << QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Backtab)
        << "Valve Cv Rating";
    QTest::newRow("Right in the tab row")
        << TabRow << "BoreSheet" << QKeyCombination(Qt::Key_Right) << "Cylinder Force";
    QTest::newRow("Left in the tab row")
        << TabRow << "ForceSheet" << QKeyCombination(Qt::Key_Left) << "Cylinder Bore Size";
}

// The focus or the selection moves onto the tab row with an event naming the new sheet.
void UiaEventsTest::sheetChangesNameTheSheet() {
    QFETCH(QString, from);
    QFETCH(QString, startSheet);
    QFETCH(QKeyCombination, key);
    QFETCH(QString, heard);
    program->control<QTabWidget>("PageControl1")->setCurrentWidget(program->control(startSheet));
    program->control(from)->setFocus(Qt::TabFocusReason);
    (void)uia.take();
    press(key);
    const QList<UiaEvent> events = uia.take();
    bool named = false;
    for (const UiaEvent& e : events) {
        const bool inTheTabRow = e.element.type == u"Tab" || e.element.type == u"TabItem";
        const bool moved = e.event == u"focus" || e.event == u"elementSelected";
        named |= inTheTabRow && moved && e.element.name == heard;
    }
    QVERIFY2(named, qPrintable(listed(events)));
}

// Down on the closed NFPA list chooses its items: each said in words, none as drawn.
void UiaEventsTest::listItemsAreSaidInWords() {
    auto* list = program->control<QComboBox>("NFPA");
    program->reveal(list);
    list->setFocus(Qt::TabFocusReason);
    (void)uia.take();
    press(QKeyCombination(Qt::Key_Down));
    press(QKeyCombination(Qt::Key_Down));
    QCOMPARE(list->currentText(), u"1.50 Bore___.625 Rod"_s);
    const QList<UiaEvent> events = uia.take();
    const QString words = regional(u"bore 1.50, rod 0.625"_s);
    bool said = false;
    for (const UiaEvent& e : events) {
        said |= e.element.name == words || e.text == words;
        for (const QString& text : {e.element.name, e.element.value, e.text})
            QVERIFY2(!text.contains(u"___"_s), qPrintable(listed(events)));
    }
    QVERIFY2(said, qPrintable(listed(events)));
}

void UiaEventsTest::keysGiveFocusToWhatHasTheKeyboard_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QList<QKeyCombination>>("keys");
    const auto row = [](const char* name, const char* from, QList<QKeyCombination> keys) {
        QTest::newRow(name) << QString::fromLatin1(from) << keys;
    };
    row("Tab", "PsiText", {Qt::Key_Tab});
    row("Shift+Tab", "ForceText", {QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab)});
    row("F10", "PsiText", {Qt::Key_F10});
    row("Esc after F10", "PsiText", {Qt::Key_F10, Qt::Key_Escape});
    row("Alt+H", "PsiText", {QKeyCombination(Qt::AltModifier, Qt::Key_H)});
    row("Down in the Help menu", "PsiText",
        {QKeyCombination(Qt::AltModifier, Qt::Key_H), Qt::Key_Down});
    row("Alt+F", "PsiText", {QKeyCombination(Qt::AltModifier, Qt::Key_F)});
    row("Tab in the tab row", "qt_tabwidget_tabbar", {Qt::Key_Tab});
}

// After each key the last focus event is on what has the keyboard.
void UiaEventsTest::keysGiveFocusToWhatHasTheKeyboard() {
    QFETCH(QString, from);
    QFETCH(QList<QKeyCombination>, keys);
    program->control(from)->setFocus(Qt::TabFocusReason);
    (void)uia.take();
    for (QKeyCombination key : keys) {
        const QString before = keyboardOwner();
        press(key);
        // Esc hands the keyboard back from the menu bar once the menu has closed.
        QTRY_VERIFY2(keyboardOwner() != before, qPrintable(before));
        const QList<UiaEvent> events = uia.take();
        const UiaEvent* focus = lastFocus(events);
        QVERIFY2(focus, qPrintable(keyboardOwner() + listed(events)));
        QCOMPARE(named(focus->element), keyboardOwner());
    }
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) menu->close();
}

// Enter on Get Cv Factor with no pressure drop: the message box takes the focus, Return
// closes it, and the focus comes back to the button with an event.
void UiaEventsTest::enterOnAButtonComesBackToIt() {
    program->type("PSIDropText", "");
    auto* button = program->control("CvButton");
    button->setFocus(Qt::TabFocusReason);
    (void)uia.take();
    QList<UiaEvent> opening;
    OnModal answer([&](QWidget& box) {
        opening = uia.take();
        QTest::keyClick(box.focusWidget(), Qt::Key_Return);
    });
    press(QKeyCombination(Qt::Key_Return));
    QVERIFY(answer.acted());
    QVERIFY(!answer.leftOpen());
    const UiaEvent* toTheBox = lastFocus(opening);
    QVERIFY2(toTheBox && toTheBox->element.type == u"Button", qPrintable(listed(opening)));
    QCOMPARE(toTheBox->element.name, u"OK"_s);
    // The focus comes back once the main window is active again.
    QTRY_COMPARE(QApplication::focusWidget(), button);
    const QList<UiaEvent> closing = uia.take();
    const UiaEvent* back = lastFocus(closing);
    QVERIFY2(back, qPrintable(listed(closing)));
    QCOMPARE(back->element.objectName(), u"CvButton"_s);
}

void UiaEventsTest::dialogsAreHeardOpeningAndClosing_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QList<QKeyCombination>>("closing");
    const QKeyCombination altH(Qt::AltModifier, Qt::Key_H);
    const QList<QKeyCombination> enter{Qt::Key_Return};
    QTest::newRow("Disclaimer") << "AboutBox" << QList<QKeyCombination>{altH, Qt::Key_Return}
                                << QStringList{u"This program is furnished only as a guide."_s,
                                               u"Certified Pneumatic Specialist"_s}
                                << enter;
    QTest::newRow("Contact Information")
        << "AboutBox1" << QList<QKeyCombination>{altH, Qt::Key_Down, Qt::Key_Return}
        << QStringList{u"Zorvell P.O. Box"_s, u"Fax: 555-0143"_s} << enter;
    // Not in the menu: opened as its handler does. It opens on its help text, where Enter
    // does nothing by design; Tab reaches OK.
    QTest::newRow("Contents") << "AboutBox2" << QList<QKeyCombination>{}
                              << QStringList{u"Cylinder Bore Size"_s}
                              << QList<QKeyCombination>{Qt::Key_Tab, Qt::Key_Return};
}

// Opening gives a window-opened or a focus event in the dialog, whose texts are its
// children, word for word; Return closes it, and the focus comes back with an event.
void UiaEventsTest::dialogsAreHeardOpeningAndClosing() {
    QFETCH(QString, dialog);
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(QStringList, words);
    QFETCH(QList<QKeyCombination>, closing);
    QWidget* window = namedWindow(dialog);
    program->entry("PsiText")->setFocus(Qt::TabFocusReason);
    (void)uia.take();
    QList<UiaEvent> opening;
    QList<UiaElement> tree;
    OnModal answer([&](QWidget&) {
        opening = uia.take();
        tree = uia.tree(window);
        for (QKeyCombination key : closing)
            press(key);
    });
    if (keys.isEmpty()) Velmora->findChild<QAction*>(u"HelpFile1"_s)->trigger();
    for (QKeyCombination key : keys)
        press(key);
    QVERIFY(answer.acted());
    QVERIFY2(!answer.leftOpen(), "Return did not close it");
    QVERIFY2(!opening.isEmpty(), "no event on opening");

    bool heard = false;
    for (const UiaEvent& e : opening)
        heard |= (e.event == u"windowOpened" || e.event == u"focus") &&
                 e.element.window == window->windowTitle();
    QVERIFY2(heard, qPrintable(listed(opening)));
    for (const QString& said : words) {
        bool found = false;
        for (const UiaElement& e : tree)
            found |= e.depth > 0 && (e.name + u' ' + e.value).simplified().contains(said);
        QVERIFY2(found, qPrintable(said));
    }
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(program->entry("PsiText")));
    const QList<UiaEvent> closed = uia.take();
    const UiaEvent* back = lastFocus(closed);
    QVERIFY2(back, qPrintable(listed(closed)));
    QCOMPARE(back->element.window, Velmora->windowTitle());
    QCOMPARE(back->element.objectName(), u"PsiText"_s);
}

// A screen reader's right click on the link, where UI Automation says it is, opens its menu
// with the keyboard on its Copy item; Down highlights it and Return copies the address.
void UiaEventsTest::linkCopyMenuIsReachedByKeyboard() {
    QWidget* link = program->control("UrlLabel1");
    const QList<UiaElement> tree = uia.tree(Velmora);
    const UiaElement* element = uiaElement(tree, u"UrlLabel1"_s);
    QVERIFY(element);
    QCOMPARE(element->type, u"Hyperlink"_s);
    QVERIFY(element->patterns.contains(u"Invoke"_s));
    const QPoint centre = element->rect.center();
    QVERIFY(link->rect().contains(link->mapFromGlobal(centre)));
    (void)uia.take();
    QContextMenuEvent click(QContextMenuEvent::Mouse, link->mapFromGlobal(centre), centre);
    QApplication::sendEvent(link, &click);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    const QList<UiaEvent> events = uia.take();
    const UiaEvent* focus = lastFocus(events);
    QVERIFY2(focus, qPrintable(listed(events)));
    QCOMPARE(focus->element.type, u"MenuItem"_s);
    QCOMPARE(focus->element.name, u"Copy"_s);
    press(QKeyCombination(Qt::Key_Down));
    const QList<UiaEvent> highlighted = uia.take();
    focus = lastFocus(highlighted);
    QVERIFY2(focus && focus->element.name == u"Copy"_s, qPrintable(listed(highlighted)));
    QGuiApplication::clipboard()->clear();
    press(QKeyCombination(Qt::Key_Return));
    QCOMPARE(QGuiApplication::clipboard()->text(), u"www.zorvell.example"_s);
}

QTEST_MAIN(UiaEventsTest)
#include "UiaEventsTest.moc"
