#include "controls/SheetTabBar.h"

#include "controls/accessible/AccessibleFactory.h"

TSheetTabBar::TSheetTabBar(QWidget* parent) : QTabBar(parent) {
    // On every construction, not once: Qt forgets its factories with the application object.
    installControlsAccessibility();
    // A click on a tab puts the focus on the row, where the arrow keys go on changing sheets.
    setFocusPolicy(Qt::StrongFocus);
}
