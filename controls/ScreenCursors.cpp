#include "controls/ScreenCursors.h"

#include <QHash>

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

} // namespace ScreenCursors
