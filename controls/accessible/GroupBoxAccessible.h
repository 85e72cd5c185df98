#pragma once

#include <QAccessibleWidget>

class QGroupBox;

// A group box for assistive technology: a grouping named by its title, which labels only
// the controls in it that are shown.
class TGroupBoxAccessible : public QAccessibleWidget {
public:
    explicit TGroupBoxAccessible(QGroupBox* box);

    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;

    // This interface for `object` where it is asked for as `className` and is one it
    // stands for, else null: one of the answers of the controls' factory.
    static QAccessibleInterface* create(const QString& className, QObject* object);

private:
    QGroupBox* box() const;
};
