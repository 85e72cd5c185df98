#pragma once

#include <QString>
#include <functional>

// The information box: caption "Information", information icon, one OK button
// that both Enter and Esc close. `opening` runs just before it opens. Returns once it is
// closed.
void showInformationBox(const QString& message, const std::function<void()>& opening = {});

// The general error report for a failure no handler caught: the application title
// as caption, stop icon, one OK button. `opening` runs just before it opens.
void showErrorReport(const QString& message, const std::function<void()>& opening = {});

// The report's text: the message, with a period added when its last character
// sorts after '.'.
QString errorReportText(const QString& message);
