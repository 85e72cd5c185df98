#pragma once

#include <QAccessibleWidget>

// A plain frame that groups controls or draws a bevel, for assistive technology: a panel
// named only by a name of its own, so that screen readers pass over it as layout instead of
// announcing a "frame" named after the group box around it.
class TPanelAccessible : public QAccessibleWidget {
public:
    explicit TPanelAccessible(QWidget* panel);

    QString text(QAccessible::Text t) const override;

    // Makes every plain QFrame report through this interface; repeated calls change nothing.
    static void install();
};
