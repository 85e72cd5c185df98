#pragma once

#include <QByteArray>
#include <QMargins>

class QWindow;

// The frame the window system itself reports around a top-level window, where it reports one
// apart from Qt. One source file for each window system; the build picks it.
namespace WindowFrame {

// Whether the window system reports frames apart from Qt. Where it does not, Qt's own frame
// margins are the frame.
bool reported();

// The frame reported for `native` now, in logical pixels; null while none is reported.
QMargins reportedFrame(const QWindow& native);

// Whether the native event `message` of type `eventType` reports a new frame for `native`.
bool reportsFrameOf(const QByteArray& eventType, void* message, const QWindow& native);

} // namespace WindowFrame
