#pragma once

#include <QChar>
#include <QString>

class QAccessibleEvent;
class QComboBox;

// How a reference list item is said: "1.50 Bore___.625 Rod" as "bore 1.50, rod 0.625", with
// the given decimal separator; any other item as it is shown.
QString spokenReferenceItem(const QString& shown, QChar decimalSeparator);

// Lets a screen reader hear the list's current item when the list gets the focus and when
// an arrow key changes it, in the words above, also in the report of its new value; what the
// list shows stays as it is.
void makeReferenceListSpeak(QComboBox& list);

// Qt reports a list's new value as the item is shown, and its UI Automation bridge raises that
// value as a notification, which Windows screen readers read out: a list's report of a
// chosen item that has words carries the words instead. The lists made to speak have each
// of their value reports pass through here.
void reportChosenItemInWords(QAccessibleEvent& event);
