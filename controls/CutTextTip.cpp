#include "controls/CutTextTip.h"

#include "controls/EntryGeometry.h"

#include <QEvent>
#include <QLineEdit>
#include <QTextDocument>

TCutTextTip::TCutTextTip(QLineEdit& entry) : QObject(&entry), m_entry(entry) {
    entry.installEventFilter(this);
    connect(&entry, &QLineEdit::textChanged, this, &TCutTextTip::update);
    update();
}

// Measured as QLineEdit scrolls its text.
bool TCutTextTip::textFits(const QLineEdit& entry) {
    return EntryGeometry::fitsWhole(entry, entry.font(), entry.displayText());
}

bool TCutTextTip::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::ContentsRectChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::Polish:
        update();
        break;
    default:
        break;
    }
    return false;
}

void TCutTextTip::update() {
    const QString text = m_entry.displayText();
    // A tooltip reads markup; the entry's text is shown as it is.
    const QString tip = Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
    m_entry.setToolTip(textFits(m_entry) ? QString() : tip);
}
