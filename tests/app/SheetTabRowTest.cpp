#include "app/ApplicationWindows.h"
#include "support/AccessibleOf.h"
#include "support/RunningProgram.h"

#include <QAccessible>
#include <QStackedWidget>
#include <QTabBar>
#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

// The sheets and their tab row as a screen reader walks them: pages named by their tabs, only
// the sheet on show in the tree, the focus on the current tab.
class SheetTabRowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { program = std::make_unique<RunningProgram>(); }
    void cleanup() { program.reset(); }

    void tabRowSitsInTheNamedSheets();
    void hiddenSheetIsNotAnnounced();
    void sheetsArePagesNamedByTheirTabs();
    void onlyTheSheetOnShowIsInTheTree();
    void onlyTheCurrentTabReportsTheFocus();

private:
    std::unique_ptr<RunningProgram> program;
};

void SheetTabRowTest::tabRowSitsInTheNamedSheets() {
    auto* pages = program->control<QTabWidget>(QStringLiteral("PageControl1"));
    pages->setCurrentWidget(program->control(QStringLiteral("ForceSheet")));
    QAccessibleInterface* row = accessible(pages->tabBar());
    QCOMPARE(row->role(), QAccessible::PageTabList);
    // Qt names the row by its current tab; the tab control around it carries the row's name.
    QCOMPARE(row->text(QAccessible::Name), QStringLiteral("Cylinder Force"));
    QCOMPARE(row->parent()->object(), pages);
    QCOMPARE(row->parent()->text(QAccessible::Name), QStringLiteral("Sheets"));

    QStringList tabs;
    for (int i = 0; i < row->childCount(); ++i)
        if (row->child(i)->role() == QAccessible::PageTab)
            tabs << row->child(i)->text(QAccessible::Name);
    QCOMPARE(tabs,
             (QStringList{u"Cylinder Bore Size"_s, u"Cylinder Force"_s, u"Valve Cv Rating"_s}));
}

// A screen reader walks the tree from the window down and hears every page tab it meets:
// the never-shown sheet's tab is not among them, though the sheet stays in the tab control.
void SheetTabRowTest::hiddenSheetIsNotAnnounced() {
    auto* pages = program->control<QTabWidget>("PageControl1");
    QCOMPARE(pages->indexOf(program->control("TabSheet1")), 3);

    QStringList heard;
    QList<QAccessibleInterface*> pending{accessible(Velmora)};
    while (!pending.isEmpty()) {
        QAccessibleInterface* node = pending.takeFirst();
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface* child = node->child(i)) pending << child;
        if (node->role() != QAccessible::PageTab) continue;
        const QString name = node->text(QAccessible::Name);
        QVERIFY2(!node->state().invisible && node->state().focusable, qPrintable(name));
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
    QCOMPARE(rows, QList<QAccessibleInterface*>{row});

    // Pressing a tab shows its sheet, as a click would.
    row->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(pages->currentWidget(), program->control("CvSheet"));
}

void SheetTabRowTest::sheetsArePagesNamedByTheirTabs() {
    auto* pages = program->control<QTabWidget>("PageControl1");
    const QStringList captions{u"Cylinder Bore Size"_s, u"Cylinder Force"_s, u"Valve Cv Rating"_s};
    const QStringList sheets{u"BoreSheet"_s, u"ForceSheet"_s, u"CvSheet"_s};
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
void SheetTabRowTest::onlyTheSheetOnShowIsInTheTree() {
    auto* pages = program->control<QTabWidget>("PageControl1");
    QAccessibleInterface* stack = accessible(pages->findChild<QStackedWidget*>());
    for (const char* name : {"BoreSheet", "CvSheet", "ForceSheet"}) {
        QWidget* sheet = program->control(name);
        pages->setCurrentWidget(sheet);
        QCOMPARE(stack->childCount(), 1);
        QCOMPARE(stack->child(0)->object(), sheet);
        for (const char* other : {"BoreSheet", "ForceSheet", "CvSheet"})
            QCOMPARE(stack->indexOfChild(accessible(program->control(other))),
                     qstrcmp(other, name) == 0 ? 0 : -1);
    }
    pages->setCurrentWidget(program->control("CvSheet"));
    QAccessibleInterface* node = accessible(program->control("Psi2Text"));
    while (QAccessibleInterface* parent = node->parent()) {
        QVERIFY2(parent->indexOfChild(node) >= 0, qPrintable(parent->text(QAccessible::Name)));
        node = parent;
    }
    QCOMPARE(node->role(), QAccessible::Application);
}

void SheetTabRowTest::onlyTheCurrentTabReportsTheFocus() {
    auto* pages = program->control<QTabWidget>("PageControl1");
    Velmora->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Velmora));
    pages->tabBar()->setFocus();
    pages->setCurrentWidget(program->control("ForceSheet"));
    QAccessibleInterface* row = accessible(pages->tabBar());
    QVERIFY(row->state().focused);
    QList<bool> focused;
    for (int i = 0; i < row->childCount(); ++i)
        if (row->child(i)->role() == QAccessible::PageTab)
            focused << row->child(i)->state().focused;
    QCOMPARE(focused, (QList<bool>{false, true, false}));
}

QTEST_MAIN(SheetTabRowTest)
#include "SheetTabRowTest.moc"
