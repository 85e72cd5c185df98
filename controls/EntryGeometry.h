#pragma once

#include <QRect>
#include <QStyleOptionFrame>

class QFont;
class QLineEdit;
class QString;

// Where a QLineEdit puts its text, worked out as QLineEdit itself does, for code that
// measures or draws an entry's text.
namespace EntryGeometry {

// QLineEdit keeps this much room between its text rectangle and the text on each side.
constexpr int TextInset = 2;

// The frame option QLineEdit paints its panel with.
QStyleOptionFrame frameOption(const QLineEdit& entry);

// The style's contents rectangle less the text margins.
QRect textRect(const QLineEdit& entry);

// Whether `text` in `font` shows whole in the entry, from its first character to a caret
// after its last.
bool fitsWhole(const QLineEdit& entry, const QFont& font, const QString& text);

} // namespace EntryGeometry
