#pragma once

#include <initializer_list>

class QLineEdit;
class QWidget;

// Gives every entry in the area what a user of a desktop entry relies on: the text the
// design put there shown from its first character, a double click selecting a whole
// number, pasting a single line, and a tooltip with the whole text when it is cut.
void prepareEntries(QWidget& area);

// Shows each result field's whole number, fitted to the field (see TResultFit). After
// prepareEntries, whose tooltip tells the whole of a number shortened even so.
void fitResults(std::initializer_list<QLineEdit*> fields);
