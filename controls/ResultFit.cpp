#include "controls/ResultFit.h"

#include "controls/EntryGeometry.h"
#include "look/NarrowFace.h"

#include <QEvent>
#include <QFontInfo>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

namespace {

const QChar Ellipsis(0x2026);

int pixelsOf(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

// Below 9 pixels the face's own table asks for no hinting, which Windows' GDI draws in a
// pale grey. Vertical hinting keeps the stems dark: Qt draws it through DirectWrite on
// Windows, and as fontconfig's slight hinting, the Linux default, elsewhere.
QFont sized(QFont font, int pixels) {
    font.setPixelSize(pixels);
    font.setHintingPreference(QFont::PreferVerticalHinting);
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

// The smallest size a result is drawn at: three quarters of the designed size, rounded up.
int floorPixels(int designedPixels) {
    return (designedPixels * 3 + 3) / 4;
}

// The font `text` is shown in, in a field designed with `designed`.
QFont fittedFont(const QLineEdit& field, const QFont& designed, const QString& text) {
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

} // namespace

TResultFit::TResultFit(QLineEdit& field)
    : QObject(&field), m_field(field), m_designed(field.font()),
      m_inheritsDesigned(!field.testAttribute(Qt::WA_SetFont)) {
    field.installEventFilter(this);
    connect(&field, &QLineEdit::textChanged, this, &TResultFit::fit);
    fit();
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

// As QLineEdit paints itself, through a text layout placed as its own is, with the shortened
// text in place of its own and no caret: a result field is read, not typed in. A selection
// is shown over the characters it holds, and over the ellipsis where it goes on past them.
void TResultFit::paintShortened() const {
    QPainter painter(&m_field);
    const QStyleOptionFrame frame = EntryGeometry::frameOption(m_field);
    m_field.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, &m_field);
    const QRect area = EntryGeometry::textRect(m_field);
    painter.setClipRect(area);

    QTextLayout layout(m_shortened, m_field.font(), &m_field);
    QTextOption option;
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    const QFontMetrics metrics = m_field.fontMetrics();
    const int height = qMax(metrics.boundingRect(m_field.text()).height(), metrics.height());
    const int top = area.y() + (area.height() - height + 1) / 2;
    const QPoint origin(area.x() + EntryGeometry::TextInset,
                        top - (qRound(line.ascent()) - metrics.ascent()));

    QList<QTextLayout::FormatRange> selections;
    if (m_field.hasSelectedText()) {
        const qsizetype kept = m_shortened.size() - 1;
        const int start = int(qMin<qsizetype>(m_field.selectionStart(), kept));
        const int end =
            m_field.selectionEnd() > kept ? int(m_shortened.size()) : m_field.selectionEnd();
        QTextLayout::FormatRange selected;
        selected.start = start;
        selected.length = end - start;
        selected.format.setBackground(m_field.palette().brush(QPalette::Highlight));
        selected.format.setForeground(m_field.palette().brush(QPalette::HighlightedText));
        selections << selected;
    }
    painter.setPen(m_field.palette().color(QPalette::Text));
    layout.draw(&painter, origin, selections, area);
}
