#include "controls/accessible/AccessibleFactory.h"

#include "controls/accessible/AnnouncementAccessible.h"
#include "controls/accessible/ComboBoxAccessible.h"
#include "controls/accessible/GroupBoxAccessible.h"
#include "controls/accessible/LineEditAccessible.h"
#include "controls/accessible/PanelAccessible.h"
#include "controls/accessible/SheetPageAccessible.h"
#include "controls/accessible/SheetTabsAccessible.h"
#include "controls/accessible/UrlLabelAccessible.h"

#include <QAccessible>

// Each creator answers for class names of its own, so their order does not matter.
QAccessibleInterface* createControlsAccessible(const QString& className, QObject* object) {
    using Creator = QAccessibleInterface* (*)(const QString&, QObject*);
    static constexpr Creator creators[] = {
        TAnnouncementAccessible::create, TComboBoxAccessible::create, TGroupBoxAccessible::create,
        TLineEditAccessible::create,     TPanelAccessible::create,    TSheetPageAccessible::create,
        TSheetTabsAccessible::create,    TUrlLabelAccessible::create,
    };
    for (const Creator create : creators)
        if (QAccessibleInterface* found = create(className, object)) return found;
    return nullptr;
}

void installControlsAccessibility() {
    QAccessible::installFactory(createControlsAccessible);
}
