#include "controls/SheetTabBar.h"

#include "controls/accessible/AccessibleFactory.h"

TSheetTabBar::TSheetTabBar(QWidget* parent) : QTabBar(parent) {
    // On every construction, not once: Qt forgets its factories with the application object.
    installControlsAccessibility();
}
