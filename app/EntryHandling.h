#pragma once

class QWidget;

// Gives every entry in the area what a user of a desktop entry relies on: the text the
// design put there shown from its first character, a double click selecting a whole
// number, pasting a single line, and a tooltip with the whole text when it is cut.
void prepareEntries(QWidget& area);
