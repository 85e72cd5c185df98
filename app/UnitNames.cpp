#include "app/UnitNames.h"

#include <QLineEdit>
#include <QRadioButton>

void nameEntriesByUnit(const QList<QLineEdit*>& entries, QRadioButton* inches,
                       QRadioButton* millimetres) {
    for (QLineEdit* entry : entries) {
        const QString name = entry->accessibleName();
        const auto follow = [=] {
            // The buttons' own names are the units' words.
            const QRadioButton* chosen = millimetres->isChecked() ? millimetres : inches;
            entry->setAccessibleName(name + QStringLiteral(" in ") + chosen->text());
        };
        follow();
        for (QRadioButton* unit : {inches, millimetres})
            QObject::connect(unit, &QAbstractButton::toggled, entry, follow);
    }
}
