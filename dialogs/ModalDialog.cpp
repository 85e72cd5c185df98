#include "dialogs/ModalDialog.h"

#include "look/DesignLook.h"
#include "windowing/WindowPlacement.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

namespace {

// Caption with a close box, fixed size, no minimize or maximize box. Given to the
// constructor: changed later, they make Qt re-style every control the dialog holds.
constexpr Qt::WindowFlags DialogFrameFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

QWidget* firstTabStop(QDialog& dialog) {
    for (QWidget* w = dialog.nextInFocusChain(); w && w != &dialog; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(&dialog))
            return w;
    }
    return nullptr;
}

// The window a dialog opened now stands over: the active one, which holds the menu that
// opens it; failing that, a main window on the screen.
QWidget* ownerFor(const QWidget& dialog) {
    QWidget* active = QApplication::activeWindow();
    if (active && active != &dialog) return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &dialog && w->isVisible() && w->windowType() == Qt::Window) return w;
    return nullptr;
}

} // namespace

TModalDialog::TModalDialog(QWidget* parent) : QDialog(parent, DialogFrameFlags) {
    setPalette(DesignLook::palette(QApplication::palette()));
}

void TModalDialog::finishDesign() {
    DesignLook::applyDeclaredLook(*this);
    setFixedSize(size());
}

void TModalDialog::showModally() {
    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();

    QWidget* focus = m_lastFocus;
    if (!m_shownBefore) {
        m_shownBefore = true;
        centreByOuterFrame(*this);
        focus = firstTabStop(*this);
    }
    if (focus) focus->setFocus(Qt::OtherFocusReason);

    // Transient for its owner (WM_TRANSIENT_FOR under X): otherwise a window manager ties it
    // to the program as a whole only, and may minimize it alone, leaving the owner blocked.
    m_owner = ownerFor(*this);
    if (m_owner) {
        create();
        windowHandle()->setTransientParent(m_owner->windowHandle());
        m_owner->installEventFilter(this);
    }

    exec();

    if (m_owner) {
        m_owner->removeEventFilter(this);
        windowHandle()->setTransientParent(nullptr);
        m_owner = nullptr;
    }

    // exec() has hidden the dialog; a window keeps its focus child, so this is the control
    // that had the focus when it closed.
    m_lastFocus = focusWidget();
    if (previouslyActive) previouslyActive->activateWindow();
}

void TModalDialog::keyPressEvent(QKeyEvent* event) {
    // QDialog would reject on Esc; these dialogs have no Cancel.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

// What a window manager still lets the user minimize goes together with its owner, which
// would otherwise sit there refusing every click with nothing on the screen to say why.
void TModalDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && m_owner &&
        !m_owner->isMinimized())
        m_owner->showMinimized();
}

// ... and comes back with it.
bool TModalDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_owner && event->type() == QEvent::WindowStateChange &&
        !m_owner->isMinimized() && isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        activateWindow();
    }
    return QDialog::eventFilter(watched, event);
}
