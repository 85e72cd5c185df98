#pragma once

#include <QImage>
#include <QLineEdit>

// What an entry shows of its text, as seen on screen: the entry drawn as it is, and drawn
// scrolled to the start or the end of its text. The caret is put back afterwards.

namespace shown_text_detail {

inline QImage drawnWithCaretAt(QLineEdit& edit, int position) {
    edit.setCursorPosition(position);
    return edit.grab().toImage();
}

} // namespace shown_text_detail

// The text is wider than the entry: its start and its end cannot be seen at once.
inline bool seenCut(QLineEdit& edit) {
    const int caret = edit.cursorPosition();
    const QImage head = shown_text_detail::drawnWithCaretAt(edit, 0);
    const QImage tail = shown_text_detail::drawnWithCaretAt(edit, int(edit.text().size()));
    edit.setCursorPosition(caret);
    return head != tail;
}

// The entry shows its text from the first character.
inline bool seenFromStart(QLineEdit& edit) {
    const int caret = edit.cursorPosition();
    const QImage now = edit.grab().toImage();
    const QImage head = shown_text_detail::drawnWithCaretAt(edit, 0);
    edit.setCursorPosition(caret);
    return now == head;
}
