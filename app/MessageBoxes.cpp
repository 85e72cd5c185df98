#include "app/MessageBoxes.h"

#include "app/accessibility/ResultAnnouncement.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void showBox(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    // Results written before the box are heard before it.
    TResultAnnouncement::sayAllPending();
    QMessageBox box(icon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

void showInformationBox(const QString& message) {
    showBox(QMessageBox::Information, QStringLiteral("Information"), message);
}

void showErrorReport(const QString& message) {
    try {
        showBox(QMessageBox::Critical, QCoreApplication::applicationName(),
                errorReportText(message));
    } catch (...) {
        // Nothing left to tell the user with; the program goes on.
    }
}

QString errorReportText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}
