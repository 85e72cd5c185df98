#include "controls/SingleLinePaste.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

namespace {

bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator || c == QChar(0x85);
}

} // namespace

TSingleLinePaste::TSingleLinePaste(QLineEdit& entry) : QObject(&entry), m_entry(entry) {
    entry.installEventFilter(this);
}

QString TSingleLinePaste::firstLine(const QString& text) {
    const auto end = std::find_if(text.begin(), text.end(), isLineBreak);
    return text.left(end - text.begin());
}

// The entry is asked about itself only for the events a paste comes by: others reach the
// filter while the entry is being destroyed too, when it is no longer a QLineEdit.
bool TSingleLinePaste::eventFilter(QObject*, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::ContextMenu)
        return false;
    if (m_entry.isReadOnly()) return false;
    switch (type) {
    case QEvent::KeyPress:
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) return false;
        paste(QClipboard::Clipboard);
        return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton ||
            !QGuiApplication::clipboard()->supportsSelection())
            return false;
        // The press has put the caret under the pointer.
        m_entry.deselect();
        paste(QClipboard::Selection);
        return true;
    case QEvent::ContextMenu:
        openContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    default:
        return false;
    }
}

void TSingleLinePaste::paste(QClipboard::Mode mode) {
    const QString text = firstLine(QGuiApplication::clipboard()->text(mode));
    if (!text.isEmpty() || m_entry.hasSelectedText()) m_entry.insert(text);
}

// Qt's own menu, its Paste item (the one that calls QLineEdit::paste) going through here.
void TSingleLinePaste::openContextMenu(const QPoint& at) {
    QMenu* menu = m_entry.createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Qt 6.4 connects it by name.
    for (QAction* item : menu->actions())
        if (disconnect(item, SIGNAL(triggered()), &m_entry, SLOT(paste())) ||
            disconnect(item, &QAction::triggered, &m_entry, &QLineEdit::paste))
            connect(item, &QAction::triggered, this, [this] { paste(QClipboard::Clipboard); });
    menu->popup(at);
}
