#pragma once

#include <QString>

// The information box: caption "Information", information icon, one OK button
// that both Enter and Esc close. Returns once it is closed.
void showInformationBox(const QString& message);

// The general error report for a failure no handler caught: the application title
// as caption, stop icon, one OK button.
void showErrorReport(const QString& message);

// The report's text: the message, with a period added when its last character
// sorts after '.'.
QString errorReportText(const QString& message);
