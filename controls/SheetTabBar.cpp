#include "controls/SheetTabBar.h"

#include "controls/accessible/SheetTabsAccessible.h"

TSheetTabBar::TSheetTabBar(QWidget* parent) : QTabBar(parent) {
    // On every construction, not once: Qt forgets its factories with the application object.
    TSheetTabsAccessible::install();
}
