#include "app/accessibility/ListValueSpeech.h"

#include <QAccessible>
#include <QComboBox>

namespace {

// The item's accessible text, when it is said otherwise than shown; empty otherwise.
QString spokenValue(const QAccessibleEvent& event) {
    if (event.type() != QAccessible::ValueChanged) return {};
    auto* list = qobject_cast<QComboBox*>(event.object());
    if (!list || list->currentIndex() < 0) return {};
    const QString spoken = list->itemData(list->currentIndex(), Qt::AccessibleTextRole).toString();
    const QString shown = static_cast<const QAccessibleValueChangeEvent&>(event).value().toString();
    return spoken != shown ? spoken : QString();
}

QAccessible::UpdateHandler qtHandler = nullptr;

void update(QAccessibleEvent* event);

// Hands the event on to whoever handled events before: Qt's platform itself, when no one did.
void handOn(QAccessibleEvent* event) {
    if (qtHandler) {
        qtHandler(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&update);
}

void update(QAccessibleEvent* event) {
    const QString spoken = spokenValue(*event);
    if (spoken.isEmpty()) {
        handOn(event);
        return;
    }
    QAccessibleValueChangeEvent said(event->object(), spoken);
    handOn(&said);
}

} // namespace

void sayListValuesAsTheirItemsAreSpoken() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    qtHandler = QAccessible::installUpdateHandler(&update);
}
