#include "app/ApplicationWindows.h"
#include "app/Velmora.h"
#include "dialogs/AboutBox.h"
#include "dialogs/AboutBox1.h"
#include "dialogs/AboutBox2.h"
#include "support/NamedChild.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <QtTest>

using namespace Qt::StringLiterals;

// The program builds what its first frame shows before that frame and the rest right after
// it; tools build everything before they return. Both must give the same windows, and
// nothing may reach a part of a window that is not built yet.
class StartOrderTest : public QObject {
    Q_OBJECT

private slots:
    void bothOrdersBuildTheSameWindows();
    void onlyTheFirstFrameIsBuiltBeforeIt();
    void nothingMeetsAnUnbuiltWindow_data();
    void nothingMeetsAnUnbuiltWindow();
    void messagesKeepTheDesktopFont();
    // Runs after each data row too, and after a failed check, so no windows are left for the next
    // start.
    void cleanup() { destroyApplicationWindows(); }
};

namespace {

QString colors(const QPalette& palette) {
    QStringList names;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QBrush& brush =
                palette.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role));
            names << brush.color().name(QColor::HexArgb) + QString::number(brush.style());
        }
    return names.join(u' ') + u" resolved "_s + QString::number(palette.resolveMask(), 16);
}

QString texts(const QObject& control) {
    QStringList found;
    // property() returns an invalid value for a name the control does not have, so one list serves
    // all kinds of controls.
    for (const char* name : {"text", "title", "windowTitle", "plainText", "toolTip", "html"})
        if (const QVariant value = control.property(name); value.isValid())
            found << QString::fromLatin1(name) + u'=' + value.toString();
    if (const auto* list = qobject_cast<const QComboBox*>(&control))
        for (int item = 0; item < list->count(); ++item)
            found << list->itemText(item);
    // A label without a picture gives width 0, so a picture missing in one build order shows as a
    // difference.
    if (const auto* picture = qobject_cast<const QLabel*>(&control))
        found << u"picture "_s + QString::number(picture->pixmap().width());
    return found.join(u" | ");
}

// Everything a user, a screen reader or a reference image can tell of a window, control
// by control in the window's tree order, then its keyboard order.
QStringList describe(QWidget& window) {
    QStringList lines;
    QList<QWidget*> controls = window.findChildren<QWidget*>();
    controls.prepend(&window);
    for (const QWidget* control : controls) {
        QRect place = control->geometry();
        lines << QStringList{QString::fromLatin1(control->metaObject()->className()),
                             control->objectName(),
                             texts(*control),
                             QStringLiteral("%1,%2 %3x%4")
                                 .arg(place.x())
                                 .arg(place.y())
                                 .arg(place.width())
                                 .arg(place.height()),
                             control->isVisibleTo(&window) ? u"shown"_s : u"hidden"_s,
                             control->isEnabled() ? u"enabled"_s : u"disabled"_s,
                             control->font().toString() + u" resolved "_s +
                                 QString::number(control->font().resolveMask(), 16),
                             colors(control->palette()),
                             control->accessibleName(),
                             control->accessibleDescription(),
                             QString::number(control->focusPolicy())}
                     .join(u" ; ");
    }
    for (const QAction* action : window.findChildren<QAction*>())
        lines << action->objectName() + u' ' + action->text() + u' ' +
                     QString::number(action->isVisible());
    QStringList order;
    for (QWidget* control = window.nextInFocusChain(); control != &window;
         control = control->nextInFocusChain())
        if (control->focusPolicy() & Qt::TabFocus) order << control->objectName();
    lines << u"keyboard order: "_s + order.join(u' ');
    return lines;
}

QStringList describeAllWindows() {
    QStringList lines;
    // Dereferences all four pointers, so call this only once everythingBuilt() holds.
    for (QWidget* window : QList<QWidget*>{Velmora, AboutBox, AboutBox1, AboutBox2})
        lines << describe(*window);
    return lines;
}

// Installed on a QWindow, it withholds expose events and lets all others through. The count lets a
// test prove that there was an expose to withhold.
class ExposeSink : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Expose) return false;
        ++swallowed;
        return true;
    }
    int swallowed = 0;
};

// The page of a sheet exists from the start but has no child widgets until the sheet is built.
bool sheetBuilt(const char* sheet) {
    return !namedChild(*Velmora, sheet)->findChildren<QWidget*>().isEmpty();
}

// Needs the main window to exist. The bore sheet is left out because it is built before either
// start function returns.
bool everythingBuilt() {
    return Velmora->isComplete() && sheetBuilt("ForceSheet") && sheetBuilt("CvSheet") &&
           sheetBuilt("TabSheet1") && AboutBox && AboutBox1 && AboutBox2;
}

} // namespace

void StartOrderTest::bothOrdersBuildTheSameWindows() {
    createApplicationWindows();
    // Checked before events are processed: this order has to be complete on return.
    QVERIFY(everythingBuilt());
    QVERIFY(QTest::qWaitForWindowExposed(Velmora));
    // Laid out alike once the layout requests the building posted are served.
    QCoreApplication::sendPostedEvents();
    const QStringList atOnce = describeAllWindows();
    destroyApplicationWindows();

    startApplicationWindows();
    QVERIFY(QTest::qWaitForWindowExposed(Velmora));
    QVERIFY(everythingBuilt());
    QCoreApplication::sendPostedEvents();
    const QStringList deferred = describeAllWindows();

    // Equal lengths come first because the loop indexes both lists; comparing line by line then
    // points to the control that differs.
    QCOMPARE(deferred.size(), atOnce.size());
    for (qsizetype line = 0; line < atOnce.size(); ++line)
        QCOMPARE(deferred.at(line), atOnce.at(line));
}

void StartOrderTest::onlyTheFirstFrameIsBuiltBeforeIt() {
    startApplicationWindows();
    QVERIFY(sheetBuilt("BoreSheet"));
    QVERIFY(namedChild(*Velmora, "PsiText"));
    QVERIFY(!Velmora->isComplete());
    QVERIFY(!sheetBuilt("ForceSheet"));
    QVERIFY(!sheetBuilt("CvSheet"));
    QVERIFY(!sheetBuilt("TabSheet1"));
    QVERIFY(!AboutBox && !AboutBox1 && !AboutBox2);
    // The label is already there and only its picture waits.
    QVERIFY(namedChild<QLabel>(*Velmora, "Image4")->pixmap().isNull());

    // Waiting processes events, which lets the first expose arrive and the rest be built.
    QVERIFY(QTest::qWaitForWindowExposed(Velmora));
    QVERIFY(everythingBuilt());
    QVERIFY(!namedChild<QLabel>(*Velmora, "Image4")->pixmap().isNull());
}

void StartOrderTest::nothingMeetsAnUnbuiltWindow_data() {
    QTest::addColumn<QString>("first");
    QTest::newRow("a key") << u"key"_s;
    QTest::newRow("a click") << u"click"_s;
    QTest::newRow("a screen reader listening") << u"reader"_s;
    QTest::newRow("no expose at all") << u"never exposed"_s;
}

// Whatever comes before the first expose finds the whole window: it is built first.
void StartOrderTest::nothingMeetsAnUnbuiltWindow() {
    QFETCH(QString, first);
    startApplicationWindows();
    QVERIFY(!Velmora->isComplete());
    auto* pages = namedChild<QTabWidget>(*Velmora, "PageControl1");
    if (first == u"key") {
        // Ctrl+Tab moves to the next page; landing on ForceSheet shows that the key was not lost
        // while the rest was built.
        QTest::keyClick(pages->tabBar(), Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(everythingBuilt());
        QCOMPARE(pages->currentWidget()->objectName(), u"ForceSheet"_s);
    } else if (first == u"click") {
        // The tabs exist before their pages are filled, so the tab's position can be asked for
        // now.
        const QRect tab = pages->tabBar()->tabRect(pages->indexOf(namedChild(*Velmora, "CvSheet")));
        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, tab.center());
        QVERIFY(everythingBuilt());
        QCOMPARE(pages->currentWidget()->objectName(), u"CvSheet"_s);
    } else if (first == u"reader") {
        QAccessible::setActive(true);
        // The result is kept and accessibility switched off first, because a failing QVERIFY
        // returns at once and would leave it on for later tests.
        const bool built = everythingBuilt();
        QAccessible::setActive(false);
        QVERIFY(built);
    } else {
        // Swallows every expose, as on a start where none ever comes.
        ExposeSink sink;
        Velmora->windowHandle()->installEventFilter(&sink);
        // Processes events until everything is built or 5 seconds have passed, so the building
        // must not depend on an expose.
        QTRY_VERIFY_WITH_TIMEOUT(everythingBuilt(), 5000);
        QVERIFY(sink.swallowed > 0);
    }
}

// The window's font stands in for the application's while the first sheet is built; what
// the window does not draw itself, such as message boxes and tooltips, keeps the desktop's.
void StartOrderTest::messagesKeepTheDesktopFont() {
    // Set before the start, so that the program finds it as the desktop's font and has to put it
    // back.
    QFont desktop(u"DejaVu Serif"_s);
    desktop.setPointSize(13);
    QApplication::setFont(desktop);
    startApplicationWindows();
    QVERIFY(QTest::qWaitForWindowExposed(Velmora));
    QVERIFY(everythingBuilt());
    QCOMPARE(QApplication::font().family(), u"DejaVu Serif"_s);
    QCOMPARE(QApplication::font().pointSize(), 13);
    // A font sized in points reports -1 here; another value would mean that a font sized in pixels
    // took its place.
    QCOMPARE(QApplication::font().pixelSize(), -1);
}

QTEST_MAIN(StartOrderTest)
#include "StartOrderTest.moc"
