// A Windows icon file (.ico) holding one picture per size, as Explorer, the taskbar and
// the resource compiler read it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// The pictures, each square and at most 256 pixels, in the order given. The 256-pixel one is
// stored as PNG, the others as 32-bit bitmaps with an AND mask, which every reader of icons
// takes; an empty result says a picture does not fit.
QByteArray iconFile(const QList<QImage>& pictures);
