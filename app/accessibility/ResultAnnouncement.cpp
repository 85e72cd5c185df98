#include "app/accessibility/ResultAnnouncement.h"

#include "app/accessibility/ResultSpeech.h"
#include "controls/Announcer.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTimer>

namespace {

// "Minimum Bore Size in Inches" with the unit "Inches" is said "Minimum Bore Size 5.64 Inches".
QString phrase(QLineEdit& field) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&field);
    QString name = iface->text(QAccessible::Name);
    const QString unit = iface->text(QAccessible::Description);
    const QString unitSuffix = QStringLiteral(" in ") + unit;
    if (!unit.isEmpty() && name.endsWith(unitSuffix, Qt::CaseInsensitive))
        name.chop(unitSuffix.size());
    QStringList words{name, field.text()};
    if (!unit.isEmpty()) words << unit;
    return words.join(u' ');
}

} // namespace

TResultAnnouncement::TResultAnnouncement(QWidget& window)
    : QObject(&window), m_window(window), m_announcer(new TAnnouncer(&window)) {}

void TResultAnnouncement::gather(QLineEdit& field) {
    // Said when the calculation has returned to the event loop: all it wrote, in one sentence.
    if (m_phrases.isEmpty()) QTimer::singleShot(0, this, &TResultAnnouncement::say);
    m_phrases << phrase(field);
}

void TResultAnnouncement::say() {
    if (m_phrases.isEmpty()) return;
    speakResults(*m_announcer, m_window, m_phrases.join(QStringLiteral(", ")));
    m_phrases.clear();
}
