#include "controls/UrlLabel.h"

#include "controls/RepeatClickGuard.h"
#include "controls/accessible/AccessibleFactory.h"
#include "look/RatioWatch.h"
#include "look/ScreenCursors.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QUrl>

namespace {

const char* const HandCursorResource = ":/cursors/hand.png";
constexpr QPoint HandHotSpot(5, 0);

// Blank means nothing but spaces and control characters (codes 0 to 32), which is wider
// than QString::trimmed() in some places and narrower in others.
bool isBlank(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() > 32) return false;
    return true;
}

} // namespace

TUrlLabel::TUrlLabel(QWidget* parent) : QLabel(parent) {
    // On every construction, not once: Qt forgets its factories with the application object.
    installControlsAccessibility();

    // Sized for the screen it will show on, and again whenever it moves to another ratio.
    const qreal ratio = devicePixelRatioF();
    loadHand(ratio);
    TRatioWatch::watch(*this, ratio, [this](qreal newRatio) { loadHand(newRatio); });

    setFontColor(DesignLook::LinkBlue);
    // Underlined and nothing else; family and size still come from the parent until a
    // design sets them.
    QFont linkFont;
    linkFont.setUnderline(true);
    linkFont.setBold(false);
    linkFont.setItalic(false);
    linkFont.setStrikeOut(false);
    setFont(linkFont);

    m_linkMenu = new QMenu(this);
    m_copyItem = new QAction(tr("Copy"), m_linkMenu);
    connect(m_copyItem, &QAction::triggered, this, &TUrlLabel::copyCaption);
    m_linkMenu->addAction(m_copyItem);
    new TRepeatClickGuard(*m_linkMenu);
}

TUrlLabel::~TUrlLabel() = default;

QColor TUrlLabel::fontColor() const {
    return palette().color(QPalette::WindowText);
}

void TUrlLabel::setFontColor(const QColor& color) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

QString TUrlLabel::target() const {
    return isBlank(m_url) ? text() : m_url;
}

void TUrlLabel::click() {
    emit clicked();
    const QString opened = target();
    if (isBlank(opened)) return;
    // Handed over as it stands: whatever opens it decides what to make of stray blanks.
    if (!QDesktopServices::openUrl(QUrl(opened))) tellNotOpened(opened);
}

// Shown without waiting for it, so that the click, or a screen reader's press action, ends at
// once and the caption takes its colour back; the box is modal all the same. A message box
// is read by screen readers as an alert, its text with it.
void TUrlLabel::tellNotOpened(const QString& address) {
    if (m_notOpenedBox) return;
    try {
        auto* box = new QMessageBox(
            QMessageBox::Information, tr("Information"),
            tr("Could not open %1\nPerhaps no web browser is set up on this computer.")
                .arg(address),
            QMessageBox::Ok, window());
        box->setTextFormat(Qt::PlainText);
        box->setDefaultButton(QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Ok);
        box->setWindowModality(Qt::ApplicationModal);
        box->setAttribute(Qt::WA_DeleteOnClose);
        m_notOpenedBox = box;
        box->show();
    } catch (...) {
        // Nothing left to tell the user with; the link stays usable.
    }
}

void TUrlLabel::pressLeft() {
    m_savedColor = fontColor();
    setFontColor(m_activeColor);
    m_leftHeld = true;
}

void TUrlLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressLeft();
        m_clickArmed = true;
    }
    QLabel::mousePressEvent(event);
}

void TUrlLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click colours the text but must not open the address a
    // second time. Qt may or may not have delivered a press for it already.
    if (event->button() == Qt::LeftButton) {
        if (!m_leftHeld) pressLeft();
        m_clickArmed = false;
    }
    // Straight to the label's press handling: QWidget's default would come back through ours.
    QLabel::mousePressEvent(event);
}

void TUrlLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const bool isClick = m_clickArmed && rect().contains(event->position().toPoint());
        m_clickArmed = false;
        m_leftHeld = false;
        // The active colour stays on while the address is being opened.
        if (isClick) click();
        setFontColor(m_savedColor);
    }
    QLabel::mouseReleaseEvent(event);
}

void TUrlLabel::contextMenuEvent(QContextMenuEvent* event) {
    m_linkMenu->popup(event->globalPos());
    // A screen reader hears where the menu's keys start, on its only item; the item is not
    // highlighted for that.
    QAccessibleEvent toItem(m_linkMenu, QAccessible::Focus);
    toItem.setChild(0);
    QAccessible::updateAccessibility(&toItem);
    event->accept();
}

// Every label (re)loads the hand so the table always holds a usable cursor; a failed load
// leaves the number unregistered and the label falls back to the arrow.
void TUrlLabel::loadHand(qreal ratio) {
    const QPixmap hand(QString::fromLatin1(HandCursorResource));
    if (hand.isNull())
        ScreenCursors::removeCursor(ScreenCursors::Hand);
    else
        ScreenCursors::setCursor(ScreenCursors::Hand,
                                 ScreenCursors::scaledCursor(hand, HandHotSpot, ratio));
    setCursor(ScreenCursors::cursor(ScreenCursors::Hand));
}

void TUrlLabel::copyCaption() {
    QGuiApplication::clipboard()->setText(text());
}
