#include "app/accessibility/UnitNames.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The caption that labels the entry: screen readers say its name in place of the entry's own.
QLabel* captionOf(QLineEdit* entry) {
    for (QLabel* label : entry->window()->findChildren<QLabel*>())
        if (label->buddy() == entry) return label;
    return nullptr;
}

} // namespace

void nameEntriesByUnit(const QList<QLineEdit*>& entries, QRadioButton* inches,
                       QRadioButton* millimetres) {
    for (QLineEdit* entry : entries) {
        const QString name = entry->accessibleName();
        QLabel* caption = captionOf(entry);
        const auto follow = [=] {
            // The buttons' own names are the units' words.
            const QRadioButton* chosen = millimetres->isChecked() ? millimetres : inches;
            const QString named = name + QStringLiteral(" in ") + chosen->text();
            entry->setAccessibleName(named);
            if (caption) caption->setAccessibleName(named);
        };
        follow();
        for (QRadioButton* unit : {inches, millimetres})
            QObject::connect(unit, &QAbstractButton::toggled, entry, follow);
    }
}
