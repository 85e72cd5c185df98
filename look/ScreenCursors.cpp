#include "look/ScreenCursors.h"

#include <QHash>
#include <QPixmap>

namespace ScreenCursors {
namespace {

QHash<int, QCursor>& table() {
    static QHash<int, QCursor> cursors;
    return cursors;
}

} // namespace

void setCursor(int number, const QCursor& cursor) {
    table().insert(number, cursor);
}

void removeCursor(int number) {
    table().remove(number);
}

bool hasCursor(int number) {
    return table().contains(number);
}

QCursor cursor(int number) {
    return table().value(number, QCursor(Qt::ArrowCursor));
}

QCursor scaledCursor(const QPixmap& design, QPoint hotSpot, qreal ratio) {
    if (ratio == 1) return QCursor(design, hotSpot.x(), hotSpot.y());
    const QSize size(qRound(design.width() * ratio), qRound(design.height() * ratio));
    QPixmap scaled = design.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    scaled.setDevicePixelRatio(ratio);
    return QCursor(scaled, qRound(hotSpot.x() * ratio), qRound(hotSpot.y() * ratio));
}

} // namespace ScreenCursors
