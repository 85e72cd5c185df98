#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QTabBar;

// What assistive technology is told about a tab row: the tabs a user can see, each a page
// tab, then the row's scroll buttons. A hidden tab is left out; Qt's own interface reports
// every tab as showing, whether it is or not.
class TSheetTabsAccessible : public QAccessibleWidget {
public:
    explicit TSheetTabsAccessible(QTabBar* row);
    ~TSheetTabsAccessible() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // This interface for `object` where it is asked for as `className` and is one it
    // stands for, else null: one of the answers of the controls' factory.
    static QAccessibleInterface* create(const QString& className, QObject* object);

private:
    QTabBar* row() const;
    // The row's tab indexes of the tabs shown, in order.
    QList<int> shownTabs() const;

    // One interface per tab index, made when first asked for, owned by Qt's registry.
    mutable QHash<int, QAccessible::Id> m_tabs;
};
