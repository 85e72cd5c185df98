#include "controls/accessible/ComboBoxAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>

TComboBoxAccessible::TComboBoxAccessible(QComboBox* list)
    : QAccessibleWidget(list, QAccessible::ComboBox) {}

QComboBox* TComboBoxAccessible::list() const {
    return static_cast<QComboBox*>(widget());
}

QString TComboBoxAccessible::currentItem() const {
    const QString said = list()->currentData(Qt::AccessibleTextRole).toString();
    return said.isEmpty() ? list()->currentText() : said;
}

QString TComboBoxAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) return currentItem();
    return QAccessibleWidget::text(t);
}

QAccessible::State TComboBoxAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.hasPopup = true;
    const bool open = list()->view()->isVisible();
    s.expanded = open;
    s.collapsed = !open;
    return s;
}

// The popup's item view, as Qt reports it, so that an open list is read item by item.
int TComboBoxAccessible::childCount() const {
    return 1;
}

QAccessibleInterface* TComboBoxAccessible::child(int index) const {
    return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
}

int TComboBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return child && child->object() == list()->view() ? 0 : -1;
}

QStringList TComboBoxAccessible::actionNames() const {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void TComboBoxAccessible::doAction(const QString& actionName) {
    if (actionName == showMenuAction() || actionName == pressAction()) {
        if (list()->view()->isVisible())
            list()->hidePopup();
        else
            list()->showPopup();
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}

void* TComboBoxAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void TComboBoxAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
}

QString TComboBoxAccessible::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset) return {};
    return currentItem().mid(startOffset, endOffset - startOffset);
}

int TComboBoxAccessible::characterCount() const {
    return int(currentItem().size());
}

QString TComboBoxAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

QAccessibleInterface* TComboBoxAccessible::create(const QString& className, QObject* object) {
    if (className != QLatin1String(QComboBox::staticMetaObject.className())) return nullptr;
    auto* list = qobject_cast<QComboBox*>(object);
    // A list one types into has an entry of its own; Qt's interface reports it.
    return list && !list->isEditable() ? new TComboBoxAccessible(list) : nullptr;
}
