#include "app/accessibility/DialogReading.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The dialog's text as one paragraph: blank and tab-only lines are not read.
QString textOf(const QDialog& dialog) {
    QString text;
    if (const auto* rich = dialog.findChild<QTextEdit*>())
        text = rich->toPlainText();
    else if (const auto* plain = dialog.findChild<QPlainTextEdit*>())
        text = plain->toPlainText();
    return text.simplified();
}

} // namespace

TDialogReading::TDialogReading(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

bool TDialogReading::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && !qobject_cast<QMessageBox*>(dialog)) {
            const QString text = textOf(*dialog);
            if (dialog->accessibleDescription() != text) dialog->setAccessibleDescription(text);
        }
    }
    return false;
}
