#include "controls/EntryGeometry.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

namespace EntryGeometry {

QStyleOptionFrame frameOption(const QLineEdit& entry) {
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
    return frame;
}

QRect textRect(const QLineEdit& entry) {
    const QStyleOptionFrame frame = frameOption(entry);
    return entry.style()
        ->subElementRect(QStyle::SE_LineEditContents, &frame, &entry)
        .marginsRemoved(entry.textMargins());
}

bool fitsWhole(const QLineEdit& entry, const QFont& font, const QString& text) {
    // The caret after the last character still has to be inside.
    const int used = QFontMetrics(font, &entry).horizontalAdvance(text) + 1;
    return used <= textRect(entry).width() - 2 * TextInset;
}

} // namespace EntryGeometry
