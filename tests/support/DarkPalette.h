#pragma once

#include <QColor>
#include <QPalette>

// A dark scheme like those of the desktops: light text on dark grey, an orange selection.
inline QPalette darkDesktopPalette() {
    QPalette dark(QColor(64, 64, 64), QColor(48, 48, 48));
    for (const auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        dark.setColor(role, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(36, 36, 36));
    dark.setColor(QPalette::Highlight, QColor(224, 120, 16));
    dark.setColor(QPalette::HighlightedText, QColor(16, 16, 16));
    return dark;
}
