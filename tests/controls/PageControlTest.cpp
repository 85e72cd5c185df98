#include "controls/PageControl.h"

#include "support/AccessibleOf.h"

#include <QAccessible>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

// A bare tab control of three sheets and a hidden fourth, as assistive technology sees it:
// a row of the tabs a user can see, sheets named by their tabs, the stack showing only the
// sheet on show.
class PageControlTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> window;
    TPageControl* pages = nullptr;
    QList<QWidget*> sheets;

    QAccessibleInterface* row() const { return accessible(pages->tabBar()); }
    QAccessibleInterface* stack() const { return accessible(pages->findChild<QStackedWidget*>()); }
    QStringList tabNames() const {
        QStringList names;
        for (int i = 0; i < row()->childCount(); ++i)
            if (row()->child(i)->role() == QAccessible::PageTab)
                names << row()->child(i)->text(QAccessible::Name);
        return names;
    }

private slots:
    void init() {
        window = std::make_unique<QWidget>();
        pages = new TPageControl(window.get());
        pages->setGeometry(0, 0, 400, 300);
        sheets.clear();
        for (const QString& caption : {u"&Bore"_s, u"Push && pull"_s, u"Valve Cv"_s, u"Hidden"_s}) {
            sheets << new QWidget;
            pages->addTab(sheets.last(), caption);
        }
        pages->setTabVisible(3, false);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { window.reset(); }

    void rowHoldsTheShownTabsNamedWithoutTheirMarks() {
        QCOMPARE(row()->role(), QAccessible::PageTabList);
        QCOMPARE(row()->parent()->object(), pages);
        QCOMPARE(tabNames(), (QStringList{u"Bore"_s, u"Push & pull"_s, u"Valve Cv"_s}));
        // Each tab is found again where the row put it.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(row()->indexOfChild(row()->child(i)), i);
        // Named by its current tab, as Qt names its rows.
        pages->setCurrentIndex(1);
        QCOMPARE(row()->text(QAccessible::Name), u"Push & pull"_s);
    }

    void aTabShownAgainIsInTheRowAgain() {
        pages->setTabVisible(3, true);
        QCOMPARE(tabNames().last(), u"Hidden"_s);
        pages->setTabVisible(0, false);
        QCOMPARE(tabNames(), (QStringList{u"Push & pull"_s, u"Valve Cv"_s, u"Hidden"_s}));
    }

    void sheetsArePagesNamedByTheirTabs() {
        const QStringList names{u"Bore"_s, u"Push & pull"_s, u"Valve Cv"_s, u"Hidden"_s};
        for (int i = 0; i < sheets.size(); ++i) {
            QCOMPARE(accessible(sheets[i])->role(), QAccessible::PropertyPage);
            QCOMPARE(accessible(sheets[i])->text(QAccessible::Name), names[i]);
        }
        // A name of its own wins over the tab's.
        sheets[2]->setAccessibleName(u"Cv"_s);
        QCOMPARE(accessible(sheets[2])->text(QAccessible::Name), u"Cv"_s);
        // The stack is layout.
        QCOMPARE(stack()->role(), QAccessible::Client);
    }

    void onlyTheSheetOnShowIsInTheStack() {
        for (int shown = 0; shown < 3; ++shown) {
            pages->setCurrentIndex(shown);
            QCOMPARE(stack()->childCount(), 1);
            QCOMPARE(stack()->child(0)->object(), sheets[shown]);
            for (int other = 0; other < 3; ++other)
                QCOMPARE(stack()->indexOfChild(accessible(sheets[other])), other == shown ? 0 : -1);
        }
    }

    void pressingATabShowsItsSheet() {
        QAccessibleActionInterface* press = row()->child(2)->actionInterface();
        QVERIFY(press);
        press->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(pages->currentWidget(), sheets[2]);
    }

    void onlyTheCurrentTabReportsTheFocus() {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        pages->tabBar()->setFocus();
        pages->setCurrentIndex(1);
        QVERIFY(row()->state().focused);
        QList<bool> focused;
        QList<bool> selected;
        for (int i = 0; i < 3; ++i) {
            focused << row()->child(i)->state().focused;
            selected << row()->child(i)->state().selected;
        }
        QCOMPARE(focused, (QList<bool>{false, true, false}));
        QCOMPARE(selected, (QList<bool>{false, true, false}));
    }

    // A sheet's tab that is disabled cannot take the focus.
    void aDisabledTabIsNotFocusable() {
        pages->setTabEnabled(2, false);
        QAccessible::State state = row()->child(2)->state();
        QVERIFY(state.disabled);
        QVERIFY(!state.focusable);
    }
};

QTEST_MAIN(PageControlTest)
#include "PageControlTest.moc"
