/*
 * Installs the accessible interfaces for controls, then gives a built main window result
 * announcements and spoken reference lists.
 */
#include "app/ScreenReaderSupport.h"

#include "app/ReferenceListSpeech.h"
#include "app/ResultAnnouncement.h"
#include "controls/ComboBoxAccessible.h"
#include "controls/GroupBoxAccessible.h"
#include "controls/LineEditAccessible.h"
#include "controls/PanelAccessible.h"

#include <QComboBox>
#include <QWidget>

void installScreenReaderSupport() {
    TLineEditAccessible::install();
    TGroupBoxAccessible::install();
    TComboBoxAccessible::install();
    TPanelAccessible::install();
}

void attachScreenReaderSupport(QWidget& mainWindow) {
    // Owned by mainWindow, its parent.
    new TResultAnnouncement(mainWindow);
    // A list the window lacks is skipped; findChild gives null for it.
    for (const char* name : {"NFPA", "DISPOSABLE", "ISO"})
        if (auto* list = mainWindow.findChild<QComboBox*>(QLatin1String(name)))
            makeReferenceListSpeak(*list);
}
