#include "app/ScreenReaderSupport.h"

#include "app/ResultAnnouncement.h"
#include "controls/GroupBoxAccessible.h"
#include "controls/LineEditAccessible.h"
#include "controls/PanelAccessible.h"

#include <QWidget>

void installScreenReaderSupport() {
    TLineEditAccessible::install();
    TGroupBoxAccessible::install();
    TPanelAccessible::install();
}

void attachScreenReaderSupport(QWidget& mainWindow) {
    new TResultAnnouncement(mainWindow);
}
