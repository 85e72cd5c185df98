#include "app/EntryHandling.h"

#include "app/EntryRules.h"
#include "controls/CutTextTip.h"
#include "controls/NumberSelection.h"
#include "controls/ResultFit.h"
#include "controls/SingleLinePaste.h"

#include <QAbstractSpinBox>
#include <QLineEdit>

void prepareEntries(QWidget& area) {
    for (QLineEdit* entry : area.findChildren<QLineEdit*>()) {
        // A date picker's text is the picker's own business.
        if (qobject_cast<QAbstractSpinBox*>(entry->parentWidget())) continue;
        showFromStart(entry);
        new TNumberSelection(*entry);
        new TSingleLinePaste(*entry);
        new TCutTextTip(*entry);
    }
}

void fitResults(std::initializer_list<QLineEdit*> fields) {
    for (QLineEdit* field : fields)
        new TResultFit(*field);
}
