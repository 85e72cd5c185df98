#include "app/EntryHandling.h"

#include "app/EntryRules.h"
#include "controls/CutTextTip.h"
#include "controls/NumberSelection.h"
#include "controls/SingleLinePaste.h"

#include <QLineEdit>

void prepareEntries(QWidget& area) {
    for (QLineEdit* entry : area.findChildren<QLineEdit*>()) {
        showFromStart(entry);
        new TNumberSelection(*entry);
        new TSingleLinePaste(*entry);
        new TCutTextTip(*entry);
    }
}
