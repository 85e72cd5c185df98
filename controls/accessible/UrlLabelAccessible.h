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

    // Makes every link label report through this interface; repeated calls change nothing.
    static void install();

private:
    TUrlLabel* label() const;
};
