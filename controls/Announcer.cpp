#include "controls/Announcer.h"

#include "controls/accessible/AccessibleFactory.h"

#include <QAccessible>

TAnnouncer::TAnnouncer(QObject* window) : QObject(window) {
    installControlsAccessibility();
}

// A notification that appears is read out at once by Orca, whether or not it has the focus;
// a changed name or description is not.
void TAnnouncer::announce(const QString& message) {
    if (message.isEmpty()) return;
    m_message = message;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit announced(message);
}
