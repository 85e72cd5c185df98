#include "controls/PageControl.h"

#include "controls/SheetTabBar.h"
#include "controls/accessible/AccessibleFactory.h"

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent) {
    installControlsAccessibility();
    // Set up as QTabWidget sets up its own row, which this one replaces before any tab exists.
    auto* row = new TSheetTabBar(this);
    row->setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
    row->setDrawBase(false);
    setTabBar(row);
}
