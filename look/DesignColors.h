#pragma once

#include <QColor>

// Every colour the program's code names, in one place; the designs declare their own
// (textColor, baseColor) in the .ui files.
namespace DesignLook {

inline const QColor White{255, 255, 255};
inline const QColor Black{0, 0, 0};
// Buttons; the bevel shades (light, mid, dark, shadow) are derived from it.
inline const QColor ButtonFace{240, 240, 240};
inline const QColor DisabledText{120, 120, 120};
// A link's caption.
inline const QColor LinkBlue{0, 0, 255};
// A visited link, and a link label while the button is held on it.
inline const QColor Purple{128, 0, 128};
// Headings, and the rule on the Additional Information sheet.
inline const QColor Navy{0, 0, 128};
inline const QColor ToolTipYellow{255, 255, 225};

} // namespace DesignLook
