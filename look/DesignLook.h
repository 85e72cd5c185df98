#pragma once

#include "look/DesignColors.h"

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

// The program's windows are drawn as designed, light, whatever colours the desktop uses.
namespace DesignLook {

// White windows and fields, black text, light grey buttons; selections keep the
// desktop's highlight colours, so they look like every other selection on it.
QPalette palette(const QPalette& desktop);

// A font given by its character height in pixels, as the designs are, in the family the
// program asks for where a design names `family` (see DesignFonts).
QFont pixelFont(const QString& family, int pixelHeight);

// The font of the menu bar and of every menu: the menu font of the platform the designs were
// made on, the designed sans serif (DesignFonts::SansSerif) at 8 points, which is 11 pixels
// high at 96 pixels per inch.
QFont menuFont();

// Sets one colour of the widget's palette; the others stay inherited.
void setColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);

// What a design declares for a control but Designer cannot store, given as dynamic
// properties in the .ui file and applied to `root` and every control in it:
//   fontPixels  int     the font's character height in pixels (family and style in the .ui)
//   textColor  QColor  the colour of the control's text (a list's items too)
//   baseColor  QColor  the background of an entry
//   autoSize    bool    the control sizes itself to its caption, once its font is known
// Any other dynamic property, or one of these with a value of another type, is reported
// with a warning naming the control and the property, and changes nothing.
void applyDeclaredLook(QWidget& root);

} // namespace DesignLook
