#include "controls/accessible/SheetStackAccessible.h"

#include <QStackedWidget>

TSheetStackAccessible::TSheetStackAccessible(QStackedWidget* stack)
    : QAccessibleWidget(stack, QAccessible::Client) {}

QStackedWidget* TSheetStackAccessible::stack() const {
    return static_cast<QStackedWidget*>(widget());
}

int TSheetStackAccessible::childCount() const {
    return stack()->currentWidget() ? 1 : 0;
}

QAccessibleInterface* TSheetStackAccessible::child(int index) const {
    QWidget* shown = stack()->currentWidget();
    return index == 0 && shown ? QAccessible::queryAccessibleInterface(shown) : nullptr;
}

int TSheetStackAccessible::indexOfChild(const QAccessibleInterface* child) const {
    QWidget* shown = stack()->currentWidget();
    return child && shown && child->object() == shown ? 0 : -1;
}
