#pragma once

#include "app/MessageBoxes.h"

#include <exception>
#include <utility>

// No exception may unwind through Qt's event loop: every handler runs inside this
// guard, and whatever it did not catch itself reaches the user as the error report.
template <typename Handler> void runGuarded(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& failure) {
        showErrorReport(QString::fromUtf8(failure.what()));
    } catch (...) {
        showErrorReport(QStringLiteral("Unexpected failure"));
    }
}
