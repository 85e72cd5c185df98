#pragma once

#include <QCursor>

// The application's table of screen cursors: cursors registered under a number, so that
// any control can select one by number.
namespace ScreenCursors {

// Number of the pointing-hand cursor used by link labels.
inline constexpr int Hand = 5;

// Registers `cursor` under `number`, replacing (and releasing) any cursor registered there.
void setCursor(int number, const QCursor& cursor);

// Removes the cursor registered under `number`, if any.
void removeCursor(int number);

bool hasCursor(int number);

// The cursor registered under `number`, or the standard arrow when there is none.
QCursor cursor(int number);

// A cursor from an image and hot spot designed for 1x, `ratio` times as large in device
// pixels, so that it keeps its designed size. X takes a cursor's image and hot spot in device
// pixels whatever the pixmap's own ratio, so both are scaled here: the image without
// smoothing, as the pixel art it is, and the hot spot onto the same pixel of the design.
QCursor scaledCursor(const QPixmap& design, QPoint hotSpot, qreal ratio);

} // namespace ScreenCursors
