#include "app/accessibility/ReferenceListSpeech.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLocale>
#include <QRegularExpression>

namespace {

// ".625" is said "0.625"; the separator is the reader's own.
QString spokenNumber(QString number, QChar decimalSeparator) {
    if (number.startsWith(u'.')) number.prepend(u'0');
    return number.replace(u'.', decimalSeparator);
}

// Whether the next report goes through reportNextInWords, and where reports went before.
bool catchingNextReport = false;
QAccessible::UpdateHandler outerReportHandler = nullptr;

void reportNextInWords(QAccessibleEvent* event) {
    QAccessible::installUpdateHandler(outerReportHandler);
    catchingNextReport = false;
    reportChosenItemInWords(*event);
    QAccessible::updateAccessibility(event);
}

// The list reports its new value right after its currentIndexChanged; only that one report
// is caught, and reports then go their way as before. Catching every report for good would
// hand each on through updateAccessibility a second time, which applies a list's model
// change twice.
void catchNextReport() {
    if (catchingNextReport) return;
    catchingNextReport = true;
    outerReportHandler = QAccessible::installUpdateHandler(reportNextInWords);
}

} // namespace

QString spokenReferenceItem(const QString& shown, QChar decimalSeparator) {
    static const QRegularExpression boreAndRod(QStringLiteral("^\\s*(\\S+) Bore_+(\\S+) Rod\\s*$"));
    const QRegularExpressionMatch match = boreAndRod.match(shown);
    if (!match.hasMatch()) return shown;
    return QStringLiteral("bore %1, rod %2")
        .arg(spokenNumber(match.captured(1), decimalSeparator),
             spokenNumber(match.captured(2), decimalSeparator));
}

void makeReferenceListSpeak(QComboBox& list) {
    const QChar separator = QLocale().decimalPoint().front();
    for (int item = 0; item < list.count(); ++item)
        list.setItemData(item, spokenReferenceItem(list.itemText(item), separator),
                         Qt::AccessibleTextRole);
    // Screen readers take a closed list's value from the item selected in its popup; Qt
    // selects it there only when the popup opens.
    QObject::connect(&list, &QComboBox::currentIndexChanged, &list, [&list](int current) {
        QItemSelectionModel* selection = list.view()->selectionModel();
        const QModelIndex index =
            list.model()->index(current, list.modelColumn(), list.rootModelIndex());
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        catchNextReport();
    });
}

void reportChosenItemInWords(QAccessibleEvent& event) {
    if (event.type() != QAccessible::ValueChanged) return;
    auto* list = qobject_cast<QComboBox*>(event.object());
    if (!list) return;
    const QString words = list->currentData(Qt::AccessibleTextRole).toString();
    if (!words.isEmpty()) static_cast<QAccessibleValueChangeEvent&>(event).setValue(words);
}
