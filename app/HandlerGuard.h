#pragma once

#include "app/MessageBoxes.h"

#include <exception>
#include <functional>
#include <utility>

// No exception may unwind through Qt's event loop: every handler runs inside this
// guard, and whatever it did not catch itself reaches the user as the error report.
// `reportOpening` runs as that report is about to open.
template <typename Handler>
void runGuarded(Handler&& handler, const std::function<void()>& reportOpening = {}) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& failure) {
        showErrorReport(QString::fromUtf8(failure.what()), reportOpening);
    } catch (...) {
        showErrorReport(QStringLiteral("Unexpected failure"), reportOpening);
    }
}
