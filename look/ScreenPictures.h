#pragma once

#include <QPixmap>
#include <QString>

class QLabel;

// The pictures the windows show, at the resolution of the screen they are on. At 1x each is
// the PNG that its design names, rendered from SVG at build time; the build renders it again
// for the higher device pixel ratios of today's screens, as "<name>@<ratio>x.png".
namespace ScreenPictures {

// The maker's logo on the sheets and in the Contact Information dialog.
inline const QString Logo = QStringLiteral(":/pictures/logo");

// The picture for a device pixel ratio: the one rendered for that ratio, or else the largest
// one resampled smoothly to it. At 1x and below, the design's own.
QPixmap picture(const QString& name, qreal ratio);

// Keeps the label's picture, set at 1x by its design, at the ratio the label is shown at.
// At 1x nothing is loaded.
void keepSharp(QLabel& label, const QString& name);

} // namespace ScreenPictures
