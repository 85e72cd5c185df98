#include "controls/accessible/GroupBoxAccessible.h"

#include "controls/accessible/AccessMark.h"

#include <QGroupBox>

TGroupBoxAccessible::TGroupBoxAccessible(QGroupBox* box)
    : QAccessibleWidget(box, QAccessible::Grouping) {}

QGroupBox* TGroupBoxAccessible::box() const {
    return static_cast<QGroupBox*>(widget());
}

QString TGroupBoxAccessible::text(QAccessible::Text t) const {
    QString text = QAccessibleWidget::text(t);
    if (text.isEmpty() && t == QAccessible::Name) text = withoutAccessMark(box()->title());
    return text;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
TGroupBoxAccessible::relations(QAccessible::Relation match) const {
    auto all = QAccessibleWidget::relations(match);
    if (!(match & QAccessible::Labelled) || text(QAccessible::Name).isEmpty()) return all;
    for (QWidget* control : box()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isHidden() && !control->isWindow())
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control))
                all.append({iface, QAccessible::Labelled});
    return all;
}

QAccessibleInterface* TGroupBoxAccessible::create(const QString& className, QObject* object) {
    if (className != QLatin1String(QGroupBox::staticMetaObject.className())) return nullptr;
    auto* box = qobject_cast<QGroupBox*>(object);
    // A checkable box is a check box; Qt's own interface says so.
    return box && !box->isCheckable() ? new TGroupBoxAccessible(box) : nullptr;
}
