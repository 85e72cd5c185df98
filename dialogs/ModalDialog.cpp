#include "dialogs/ModalDialog.h"

#include "controls/DesignLook.h"
#include "controls/WindowPlacement.h"

#include <QApplication>
#include <QKeyEvent>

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

    exec();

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
