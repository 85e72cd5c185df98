#include "app/ScreenReaderSupport.h"

#include "app/ResultAnnouncement.h"
#include "controls/LineEditAccessible.h"

#include <QWidget>

void installScreenReaderSupport() {
    TLineEditAccessible::install();
}

void attachScreenReaderSupport(QWidget& mainWindow) {
    new TResultAnnouncement(mainWindow);
}
