#include "look/ScreenPictures.h"

#include "look/RatioWatch.h"

#include <QLabel>
#include <QtMath>
#include <array>

namespace ScreenPictures {
namespace {

// The ratios resources/CMakeLists.txt renders the pictures for, smallest first: the scales
// desktops offer, 125 % to 200 %.
constexpr std::array RenderedRatios{1.25, 1.5, 1.75, 2.0};

QPixmap rendered(const QString& name, qreal ratio) {
    QPixmap pixmap(QStringLiteral("%1@%2x.png").arg(name).arg(ratio));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

QPixmap picture(const QString& name, qreal ratio) {
    if (ratio <= 1) return QPixmap(name + QStringLiteral(".png"));
    for (const qreal renderedFor : RenderedRatios)
        if (qFuzzyCompare(ratio, renderedFor)) return rendered(name, renderedFor);
    // Any other ratio from the most detailed one: shrunk smoothly it stays crisp, and
    // enlarged it is still sharper than the 1x picture would be.
    const qreal largest = RenderedRatios.back();
    const QPixmap source = rendered(name, largest);
    const QSizeF logical = source.deviceIndependentSize();
    QPixmap resampled =
        source.scaled(qCeil(logical.width() * ratio), qCeil(logical.height() * ratio),
                      Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    resampled.setDevicePixelRatio(ratio);
    return resampled;
}

void keepSharp(QLabel& label, const QString& name) {
    TRatioWatch::watch(label, 1.0,
                       [&label, name](qreal ratio) { label.setPixmap(picture(name, ratio)); });
}

} // namespace ScreenPictures
