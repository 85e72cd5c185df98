#pragma once

class QLineEdit;
class QRadioButton;
class QString;

// Entries and unit buttons behave as the mirroring between sheets relies on:
// setting an entry to the text it already holds is no change at all (no change
// event, and the caret and selection stay where the user left them), and
// selecting a unit button that is already selected does nothing.
// A text the program sets shows from its first character, as one a user types
// shows where the caret is.
void setEntryText(QLineEdit* entry, const QString& text);

// Puts the caret before the first character, which scrolls a text wider than its entry
// back to its start.
void showFromStart(QLineEdit* entry);

// Selects the button; a button that was not selected raises its toggled(true),
// which stands for its click.
void selectRadio(QRadioButton* button);
