#include "controls/CutTextTip.h"

#include <QEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>

namespace {

// QLineEdit keeps this much room between its contents rectangle and the text on each side.
constexpr int TextInset = 2;

} // namespace

TCutTextTip::TCutTextTip(QLineEdit& entry) : QObject(&entry), m_entry(entry) {
    entry.installEventFilter(this);
    connect(&entry, &QLineEdit::textChanged, this, &TCutTextTip::update);
    update();
}

// Measured as QLineEdit scrolls its text: the style's contents rectangle, less the text
// margins and the inset, against the text's advance.
bool TCutTextTip::textFits(const QLineEdit& entry) {
    QStyleOptionFrame frame;
    frame.initFrom(&entry);
    frame.rect = entry.contentsRect();
    frame.lineWidth = entry.hasFrame()
                          ? entry.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &entry)
                          : 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    if (entry.isReadOnly()) frame.state |= QStyle::State_ReadOnly;
    frame.features = QStyleOptionFrame::None;
    const QRect contents = entry.style()
                               ->subElementRect(QStyle::SE_LineEditContents, &frame, &entry)
                               .marginsRemoved(entry.textMargins());
    // The caret after the last character still has to be inside.
    const int used = entry.fontMetrics().horizontalAdvance(entry.displayText()) + 1;
    return used <= contents.width() - 2 * TextInset;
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
