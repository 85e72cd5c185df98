#pragma once

#include <QImage>
#include <QLineEdit>
#include <memory>
#include <utility>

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

// A plain entry of the entry's size and colours showing `text` in `font` from its first
// character.
inline std::unique_ptr<QLineEdit> plainLike(QLineEdit& edit, const QFont& font,
                                            const QString& text) {
    auto plain = std::make_unique<QLineEdit>(edit.parentWidget());
    plain->setGeometry(edit.geometry());
    plain->setFont(font);
    plain->setPalette(edit.palette());
    plain->setReadOnly(edit.isReadOnly());
    plain->setAlignment(edit.alignment());
    plain->setText(text);
    plain->setCursorPosition(0);
    return plain;
}

// The entry draws what a plain entry of its size, font and colours draws of `text`.
inline bool seenAs(QLineEdit& edit, const QString& text) {
    return plainLike(edit, edit.font(), text)->grab().toImage() == edit.grab().toImage();
}

// The room, in the entry's own pixels, between the inside of its frame and its text on
// either side: the blank columns between the frame, where an empty entry turns to its base
// colour, and the first and the last column the text changes.
inline std::pair<qreal, qreal> textMargins(QLineEdit& edit) {
    const QImage shown = edit.grab().toImage();
    const QImage blank = plainLike(edit, edit.font(), QString())->grab().toImage();
    const QColor base = edit.palette().color(QPalette::Base);
    const int middle = blank.height() / 2;
    int inLeft = 0, inRight = blank.width() - 1;
    while (inLeft < inRight && blank.pixelColor(inLeft, middle) != base)
        ++inLeft;
    while (inRight > inLeft && blank.pixelColor(inRight, middle) != base)
        --inRight;
    int first = -1, last = -1;
    for (int x = 0; x < shown.width(); ++x)
        for (int y = 0; y < shown.height(); ++y)
            if (shown.pixel(x, y) != blank.pixel(x, y)) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    if (first < 0) return {-1, -1};
    const qreal ratio = shown.devicePixelRatio();
    return {(first - inLeft) / ratio, (inRight - last) / ratio};
}
