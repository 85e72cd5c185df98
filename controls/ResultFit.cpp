#include "controls/ResultFit.h"

#include "controls/EntryGeometry.h"
#include "look/NarrowFace.h"

#include <QEvent>
#include <QFontInfo>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>

namespace {

const QChar Ellipsis(0x2026);

int pixelsOf(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

QFont sized(QFont font, int pixels) {
    font.setPixelSize(pixels);
    return font;
}

// The longest start of `text` that, with the ellipsis after it, fits the field whole.
QString shortened(const QLineEdit& field, const QFont& font, const QString& text) {
    for (qsizetype kept = text.size() - 1; kept > 0; --kept) {
        const QString shown = text.left(kept) + Ellipsis;
        if (EntryGeometry::fitsWhole(field, font, shown)) return shown;
    }
    return Ellipsis;
}

} // namespace

TResultFit::TResultFit(QLineEdit& field)
    : QObject(&field), m_field(field), m_designed(field.font()),
      m_inheritsDesigned(!field.testAttribute(Qt::WA_SetFont)) {
    field.installEventFilter(this);
    connect(&field, &QLineEdit::textChanged, this, &TResultFit::fit);
    fit();
}

int TResultFit::floorPixels(int designedPixels) {
    return (designedPixels * 3 + 3) / 4;
}

QFont TResultFit::fittedFont(const QLineEdit& field, const QFont& designed, const QString& text) {
    if (EntryGeometry::fitsWhole(field, designed, text)) return designed;
    QFont narrow = designed;
    if (const QString family = NarrowFace::family(); !family.isEmpty()) {
        narrow.setFamily(family);
        if (EntryGeometry::fitsWhole(field, narrow, text)) return narrow;
    }
    const int designedPixels = pixelsOf(designed);
    const int floor = floorPixels(designedPixels);
    for (int pixels = designedPixels - 1; pixels > floor; --pixels) {
        const QFont smaller = sized(narrow, pixels);
        if (EntryGeometry::fitsWhole(field, smaller, text)) return smaller;
    }
    return sized(narrow, floor);
}

QString TResultFit::shownText() const {
    return m_shortened.isEmpty() ? m_field.text() : m_shortened;
}

bool TResultFit::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
        if (!m_fitting) {
            m_designed = m_field.font();
            m_inheritsDesigned = !m_field.testAttribute(Qt::WA_SetFont);
            fit();
        }
        break;
    case QEvent::Resize:
    case QEvent::ContentsRectChange:
    case QEvent::StyleChange:
    case QEvent::Polish:
    case QEvent::ScreenChangeInternal:
        fit();
        break;
    case QEvent::Paint:
        if (m_shortened.isEmpty()) break;
        paintShortened();
        return true;
    default:
        break;
    }
    return false;
}

void TResultFit::fit() {
    const QString text = m_field.text();
    const QFont font = fittedFont(m_field, m_designed, text);
    m_shortened =
        EntryGeometry::fitsWhole(m_field, font, text) ? QString() : shortened(m_field, font, text);
    m_fitting = true;
    // Back at the designed font, a field that inherited it inherits it again.
    if (font == m_designed && m_inheritsDesigned && m_field.testAttribute(Qt::WA_SetFont))
        m_field.setFont(QFont());
    else if (m_field.font() != font)
        m_field.setFont(font);
    m_fitting = false;
    m_field.update();
}

// As QLineEdit paints itself, with the shortened text in place of its own and no caret: a
// result field is read, not typed in. A selection is shown over the characters it holds, and
// over the ellipsis where it goes on past them.
void TResultFit::paintShortened() const {
    QPainter painter(&m_field);
    const QStyleOptionFrame frame = EntryGeometry::frameOption(m_field);
    m_field.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, &m_field);
    const QRect area = EntryGeometry::textRect(m_field);
    painter.setClipRect(area);
    const QFontMetrics metrics = m_field.fontMetrics();
    const int top = area.y() + (area.height() - metrics.height() + 1) / 2;
    const QPoint origin(area.x() + EntryGeometry::TextInset, top + metrics.ascent());
    const QPalette& palette = m_field.palette();
    painter.setPen(palette.color(QPalette::Text));
    painter.drawText(origin, m_shortened);
    if (!m_field.hasSelectedText()) return;
    const qsizetype kept = m_shortened.size() - 1;
    const qsizetype start = qMin<qsizetype>(m_field.selectionStart(), kept);
    const qsizetype end =
        m_field.selectionEnd() > kept ? m_shortened.size() : m_field.selectionEnd();
    if (start >= end) return;
    const int left = metrics.horizontalAdvance(m_shortened.left(start));
    const QString selected = m_shortened.mid(start, end - start);
    const QRect band(origin.x() + left, top, metrics.horizontalAdvance(selected), metrics.height());
    painter.fillRect(band, palette.brush(QPalette::Highlight));
    painter.setPen(palette.color(QPalette::HighlightedText));
    painter.drawText(QPoint(band.x(), origin.y()), selected);
}
