#include "app/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void showBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
             const std::function<void()>& opening) {
    if (opening) opening();
    QMessageBox box(icon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

void showInformationBox(const QString& message, const std::function<void()>& opening) {
    showBox(QMessageBox::Information, QStringLiteral("Information"), message, opening);
}

void showErrorReport(const QString& message, const std::function<void()>& opening) {
    try {
        showBox(QMessageBox::Critical, QCoreApplication::applicationName(),
                errorReportText(message), opening);
    } catch (...) {
        // Nothing left to tell the user with; the program goes on.
    }
}

QString errorReportText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}
