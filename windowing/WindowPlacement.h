#pragma once

#include <QSize>

class QWidget;

// Centres the top-level `window` on its screen by its outer size, frame included, and gives
// it `outerSize` (frame included) when that is valid. Called for its first showing, before
// or as it is shown. A window manager frames a window only once it is shown, so the same is
// done once more when the frame is first known; after that the window stays where it is put.
// Under Wayland the compositor places windows: the window is only sized, never moved.
void centreByOuterFrame(QWidget& window, QSize outerSize = QSize());
