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

    // Makes every group box report through this interface; repeated calls change nothing.
    static void install();

private:
    QGroupBox* box() const;
};
