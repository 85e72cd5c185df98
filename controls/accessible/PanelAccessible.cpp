#include "controls/accessible/PanelAccessible.h"

#include <QFrame>

TPanelAccessible::TPanelAccessible(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

QString TPanelAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return widget()->accessibleName();
    return QAccessibleWidget::text(t);
}

QAccessibleInterface* TPanelAccessible::create(const QString& className, QObject* object) {
    // Only frames themselves: labels and other frame-based controls have their own.
    if (className != QLatin1String(QFrame::staticMetaObject.className()) ||
        object->metaObject() != &QFrame::staticMetaObject)
        return nullptr;
    return new TPanelAccessible(static_cast<QWidget*>(object));
}
