#pragma once

#include <QAccessibleWidget>

class TUrlLabel;

// What assistive technology is told about a link label: a link, named by its caption, whose
// value is the address it opens, and which its press action follows as a click would.
class TUrlLabelAccessible : public QAccessibleWidget {
public:
    explicit TUrlLabelAccessible(TUrlLabel* label);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // This interface for `object` where it is asked for as `className` and is one it
    // stands for, else null: one of the answers of the controls' factory.
    static QAccessibleInterface* create(const QString& className, QObject* object);

private:
    TUrlLabel* label() const;
};
