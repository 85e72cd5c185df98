#include "controls/NumberSelection.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>

namespace {

// Sign, digits with points and commas, and an exponent with its own sign.
const QRegularExpression Number(QStringLiteral("[+-]?[0-9.,]*[0-9][0-9.,]*(?:[eE][+-]?[0-9]+)?"));

} // namespace

TNumberSelection::TNumberSelection(QLineEdit& entry) : QObject(&entry), m_entry(entry) {
    entry.installEventFilter(this);
}

std::pair<int, int> TNumberSelection::numberAt(const QString& text, int at) {
    for (const QRegularExpressionMatch& number : Number.globalMatch(text)) {
        if (number.capturedStart() > at) break;
        if (at <= number.capturedEnd())
            return {int(number.capturedStart()), int(number.capturedLength())};
    }
    return {at, 0};
}

bool TNumberSelection::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::MouseButtonDblClick) return false;
    auto* click = static_cast<QMouseEvent*>(event);
    if (click->button() != Qt::LeftButton) return false;
    // Qt's own handling first: it selects the word and arms the triple click that selects all.
    static_cast<QObject&>(m_entry).event(event);
    const auto [start, length] =
        numberAt(m_entry.displayText(), m_entry.cursorPositionAt(click->position().toPoint()));
    if (length > 0) m_entry.setSelection(start, length);
    return true;
}
