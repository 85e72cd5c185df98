#include "controls/accessible/SheetTabAccessible.h"

#include "controls/accessible/AccessMark.h"

#include <QTabBar>

TSheetTabAccessible::TSheetTabAccessible(QTabBar* row, int index) : m_row(row), m_index(index) {}

bool TSheetTabAccessible::isValid() const {
    return m_row && m_index < m_row->count();
}

QAccessibleInterface* TSheetTabAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(m_row.data());
}

QString TSheetTabAccessible::text(QAccessible::Text t) const {
    if (!isValid()) return {};
    switch (t) {
    case QAccessible::Name: {
        const QString name = m_row->accessibleTabName(m_index);
        return name.isEmpty() ? withoutAccessMark(m_row->tabText(m_index)) : name;
    }
    case QAccessible::Description:
        return m_row->tabToolTip(m_index);
    case QAccessible::Help:
        return m_row->tabWhatsThis(m_index);
    default:
        return {};
    }
}

QRect TSheetTabAccessible::rect() const {
    if (!isValid()) return {};
    const QRect tab = m_row->tabRect(m_index);
    return QRect(m_row->mapToGlobal(tab.topLeft()), tab.size());
}

QAccessible::State TSheetTabAccessible::state() const {
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    s = parent()->state();
    const bool shown = m_row->isTabVisible(m_index);
    s.invisible = s.invisible || !shown;
    s.disabled = s.disabled || !shown || !m_row->isTabEnabled(m_index);
    if (s.disabled) s.focusable = false;
    s.selected = m_index == m_row->currentIndex();
    // The row has the focus; of its tabs, only the current one.
    s.focused = s.focused && s.selected;
    return s;
}

void* TSheetTabAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QStringList TSheetTabAccessible::actionNames() const {
    return {pressAction()};
}

void TSheetTabAccessible::doAction(const QString& actionName) {
    if (isValid() && actionName == pressAction() && m_row->isTabVisible(m_index) &&
        m_row->isTabEnabled(m_index))
        m_row->setCurrentIndex(m_index);
}
