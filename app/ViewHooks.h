#pragma once

#include <functional>

class QLineEdit;

// What the window's plumbing tells whoever listens, without knowing who listens: the
// accessibility room subscribes once, where the window is assembled. Unset hooks are skipped.
struct TViewHooks {
    // A result field was written, whether or not its text changed.
    std::function<void(QLineEdit& field)> resultShown;
    // A message box is about to open over the window.
    std::function<void()> messageBoxOpening;
};
