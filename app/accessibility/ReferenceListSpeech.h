#pragma once

#include <QChar>
#include <QString>

class QComboBox;

// How a reference list item is said: "1.50 Bore___.625 Rod" as "bore 1.50, rod 0.625", with
// the given decimal separator; any other item as it is shown.
QString spokenReferenceItem(const QString& shown, QChar decimalSeparator);

// Lets a screen reader hear the list's current item when the list gets the focus and when
// an arrow key changes it, in the words above; what the list shows stays as it is.
void makeReferenceListSpeak(QComboBox& list);
