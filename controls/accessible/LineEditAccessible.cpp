#include "controls/accessible/LineEditAccessible.h"

#include "controls/accessible/AccessibleFactory.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

TLineEditAccessible::TLineEditAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* TLineEditAccessible::edit() const {
    return static_cast<QLineEdit*>(widget());
}

QString TLineEditAccessible::shownText() const {
    return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : edit()->displayText();
}

QString TLineEditAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) return shownText();
    // An entry's tooltip only repeats a text too wide for it, which is already its value.
    if (t == QAccessible::Description) return edit()->accessibleDescription();
    if (t == QAccessible::Name && edit()->accessibleName().isEmpty()) {
        // The caption that names the entry, as Qt finds it through the buddy.
        for (const auto& [label, relation] : relations(QAccessible::Label))
            if (label->role() == QAccessible::StaticText) return label->text(QAccessible::Name);
    }
    return QAccessibleWidget::text(t);
}

void TLineEditAccessible::setText(QAccessible::Text t, const QString& text) {
    if (t != QAccessible::Value || edit()->isReadOnly()) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    QString checked = text;
    int position = 0;
    if (const QValidator* validator = edit()->validator();
        validator && validator->validate(checked, position) != QValidator::Acceptable)
        return;
    edit()->setText(checked);
}

QAccessible::State TLineEditAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    if (edit()->isReadOnly())
        s.readOnly = true;
    else
        s.editable = true;
    if (edit()->echoMode() != QLineEdit::Normal) s.passwordEdit = true;
    s.selectableText = true;
    return s;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
TLineEditAccessible::relations(QAccessible::Relation match) const {
    auto all = QAccessibleWidget::relations(match);
    all.removeIf([](const QPair<QAccessibleInterface*, QAccessible::Relation>& relation) {
        return relation.second & QAccessible::Label &&
               qobject_cast<QGroupBox*>(relation.first->object());
    });
    return all;
}

void* TLineEditAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void TLineEditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

// One run without attributes of its own, over the whole text: a reader that asks where the
// run at an offset ends reads on to the end of the line.
QString TLineEditAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

int TLineEditAccessible::cursorPosition() const {
    return edit()->cursorPosition();
}

QRect TLineEditAccessible::characterRect(int offset) const {
    const QString shown = shownText();
    if (offset < 0 || offset >= shown.size()) return {};
    // Measured from the caret, which Qt places with the entry's scrolling and margins.
    const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics = edit()->fontMetrics();
    const int caretAt = edit()->cursorPosition();
    const int from = std::min(caretAt, offset);
    const int to = std::max(caretAt, offset);
    const int shift = metrics.horizontalAdvance(shown.mid(from, to - from));
    const int left = caret.left() + (offset < caretAt ? -shift : shift);
    const QRect local(left, caret.top(), metrics.horizontalAdvance(shown.at(offset)),
                      caret.height());
    return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
}

int TLineEditAccessible::selectionCount() const {
    return edit()->hasSelectedText() ? 1 : 0;
}

int TLineEditAccessible::offsetAtPoint(const QPoint& point) const {
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void TLineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !edit()->hasSelectedText()) return;
    *startOffset = edit()->selectionStart();
    *endOffset = edit()->selectionEnd();
}

QString TLineEditAccessible::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset) return {};
    return shownText().mid(startOffset, endOffset - startOffset);
}

void TLineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) edit()->deselect();
}

void TLineEditAccessible::setCursorPosition(int position) {
    edit()->setCursorPosition(position);
}

void TLineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) return;
    edit()->setSelection(startOffset, endOffset - startOffset);
}

int TLineEditAccessible::characterCount() const {
    return int(shownText().size());
}

void TLineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    edit()->setCursorPosition(endIndex);
    edit()->setCursorPosition(startIndex);
}

void TLineEditAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, {});
}

void TLineEditAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void TLineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    if (edit()->isReadOnly()) return;
    setText(QAccessible::Value, edit()->text().replace(startOffset, endOffset - startOffset, text));
}

QAccessibleInterface* TLineEditAccessible::create(const QString& className, QObject* object) {
    return createAccessibleFor<QLineEdit, TLineEditAccessible>(className, object);
}
