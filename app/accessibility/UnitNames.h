#pragma once

#include <QList>

class QLineEdit;
class QRadioButton;

// Names the entries, and the captions that label them, after the unit chosen for them
// ("Cylinder Bore in Millimeters"), now and whenever the choice changes, so that a screen
// reader says the unit with the entry. The captions show what they showed.
void nameEntriesByUnit(const QList<QLineEdit*>& entries, QRadioButton* inches,
                       QRadioButton* millimetres);
