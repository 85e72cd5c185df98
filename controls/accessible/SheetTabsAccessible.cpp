#include "controls/accessible/SheetTabsAccessible.h"

#include "controls/SheetTabBar.h"
#include "controls/accessible/AccessibleFactory.h"
#include "controls/accessible/SheetTabAccessible.h"

TSheetTabsAccessible::TSheetTabsAccessible(QTabBar* row)
    : QAccessibleWidget(row, QAccessible::PageTabList) {}

TSheetTabsAccessible::~TSheetTabsAccessible() {
    for (const QAccessible::Id id : std::as_const(m_tabs))
        QAccessible::deleteAccessibleInterface(id);
}

QTabBar* TSheetTabsAccessible::row() const {
    return static_cast<QTabBar*>(widget());
}

QList<int> TSheetTabsAccessible::shownTabs() const {
    QList<int> shown;
    for (int index = 0; index < row()->count(); ++index)
        if (row()->isTabVisible(index)) shown << index;
    return shown;
}

// Named by the current tab, as Qt names its rows.
QString TSheetTabsAccessible::text(QAccessible::Text t) const {
    const int current = row()->currentIndex();
    if (t != QAccessible::Name || current < 0) return QAccessibleWidget::text(t);
    return TSheetTabAccessible(row(), current).text(t);
}

int TSheetTabsAccessible::childCount() const {
    return int(shownTabs().size()) + QAccessibleWidget::childCount();
}

QAccessibleInterface* TSheetTabsAccessible::child(int index) const {
    const QList<int> shown = shownTabs();
    if (index < 0) return nullptr;
    if (index >= shown.size()) return QAccessibleWidget::child(index - int(shown.size()));
    const int tab = shown.at(index);
    if (const QAccessible::Id id = m_tabs.value(tab)) return QAccessible::accessibleInterface(id);
    auto* iface = new TSheetTabAccessible(row(), tab);
    m_tabs.insert(tab, QAccessible::registerAccessibleInterface(iface));
    return iface;
}

int TSheetTabsAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) return -1;
    if (child->role() == QAccessible::PageTab && !child->object() && child->parent() == this) {
        const int tab = static_cast<const TSheetTabAccessible*>(child)->index();
        return int(shownTabs().indexOf(tab));
    }
    const int widgetIndex = QAccessibleWidget::indexOfChild(child);
    return widgetIndex < 0 ? -1 : int(shownTabs().size()) + widgetIndex;
}

QAccessibleInterface* TSheetTabsAccessible::create(const QString& className, QObject* object) {
    return createAccessibleFor<TSheetTabBar, TSheetTabsAccessible>(className, object);
}
