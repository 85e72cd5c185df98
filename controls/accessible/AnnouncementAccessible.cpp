#include "controls/accessible/AnnouncementAccessible.h"

#include "controls/Announcer.h"
#include "controls/accessible/AccessibleFactory.h"

TAnnouncementAccessible::TAnnouncementAccessible(TAnnouncer* announcer) : m_announcer(announcer) {}

bool TAnnouncementAccessible::isValid() const {
    return m_announcer;
}

QObject* TAnnouncementAccessible::object() const {
    return m_announcer;
}

QAccessibleInterface* TAnnouncementAccessible::parent() const {
    return m_announcer ? QAccessible::queryAccessibleInterface(m_announcer->parent()) : nullptr;
}

QString TAnnouncementAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name && m_announcer ? m_announcer->message() : QString();
}

QAccessible::State TAnnouncementAccessible::state() const {
    QAccessible::State s;
    s.invalid = !isValid();
    s.readOnly = true;
    return s;
}

QAccessibleInterface* TAnnouncementAccessible::create(const QString& className, QObject* object) {
    return createAccessibleFor<TAnnouncer, TAnnouncementAccessible>(className, object);
}
