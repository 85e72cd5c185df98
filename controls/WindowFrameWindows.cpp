#include "controls/WindowFrame.h"

// Windows computes the frame as it creates the window, and Qt's frame margins follow it from
// then on: nothing is reported apart from Qt.
namespace WindowFrame {

bool reported() {
    return false;
}

QMargins reportedFrame(const QWindow&) {
    return {};
}

bool reportsFrameOf(const QByteArray&, void*, const QWindow&) {
    return false;
}

} // namespace WindowFrame
