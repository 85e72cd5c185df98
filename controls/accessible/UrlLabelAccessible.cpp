#include "controls/accessible/UrlLabelAccessible.h"

#include "controls/UrlLabel.h"
#include "controls/accessible/AccessibleFactory.h"

TUrlLabelAccessible::TUrlLabelAccessible(TUrlLabel* label)
    : QAccessibleWidget(label, QAccessible::Link) {}

TUrlLabel* TUrlLabelAccessible::label() const {
    return static_cast<TUrlLabel*>(widget());
}

QString TUrlLabelAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        // Not QAccessibleWidget's fallback: that would name a label in a group box after
        // the box.
        return label()->accessibleName().isEmpty() ? label()->text() : label()->accessibleName();
    case QAccessible::Value:
        return label()->target();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State TUrlLabelAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.linked = true;
    return s;
}

QStringList TUrlLabelAccessible::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void TUrlLabelAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction())
        label()->click();
    else
        QAccessibleWidget::doAction(actionName);
}

QAccessibleInterface* TUrlLabelAccessible::create(const QString& className, QObject* object) {
    return createAccessibleFor<TUrlLabel, TUrlLabelAccessible>(className, object);
}
