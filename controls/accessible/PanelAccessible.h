#pragma once

#include <QAccessibleWidget>

// A plain frame that groups controls or draws a bevel, for assistive technology: a panel
// named only by a name of its own, so that screen readers pass over it as layout instead of
// announcing a "frame" named after the group box around it.
class TPanelAccessible : public QAccessibleWidget {
public:
    explicit TPanelAccessible(QWidget* panel);

    QString text(QAccessible::Text t) const override;

    // This interface for `object` where it is asked for as `className` and is one it
    // stands for, else null: one of the answers of the controls' factory.
    static QAccessibleInterface* create(const QString& className, QObject* object);
};
