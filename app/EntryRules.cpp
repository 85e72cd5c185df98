#include "app/EntryRules.h"

#include <QLineEdit>
#include <QRadioButton>

void setEntryText(QLineEdit* entry, const QString& text) {
    // QLineEdit::setText with the same text emits nothing but still moves the caret.
    if (entry->text() == text) return;
    entry->setText(text);
    showFromStart(entry);
}

void showFromStart(QLineEdit* entry) {
    entry->setCursorPosition(0);
}

void selectRadio(QRadioButton* button) {
    if (!button->isChecked()) button->setChecked(true);
}
