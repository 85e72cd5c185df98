#pragma once

#include <QAccessibleWidget>

class QStackedWidget;

// The stack that holds a tab control's sheets, for assistive technology: plain layout whose
// only child is the sheet on show. A screen reader keeps the states it has once read, and Qt
// tells it when a sheet starts showing but never that it became visible; a sheet first met
// while hidden would stay "not visible" to it for good, and flat review would skip it.
class TSheetStackAccessible : public QAccessibleWidget {
public:
    explicit TSheetStackAccessible(QStackedWidget* stack);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QStackedWidget* stack() const;
};
