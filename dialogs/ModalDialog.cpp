#include "dialogs/ModalDialog.h"

#include "controls/WindowPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace {

const char* const ShownBeforeProperty = "showModallyShownBefore";
const char* const LastFocusProperty = "showModallyLastFocus";

QWidget* firstTabStop(QDialog& dialog) {
    for (QWidget* w = dialog.nextInFocusChain(); w && w != &dialog; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(&dialog))
            return w;
    }
    return nullptr;
}

} // namespace

Qt::WindowFlags dialogFrameFlags() {
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

void setDialogFrame(QDialog& dialog) {
    dialog.setWindowFlags(dialogFrameFlags());
    dialog.setFixedSize(dialog.size());
}

void showModally(QDialog& dialog) {
    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();

    QWidget* focus = nullptr;
    if (!dialog.property(ShownBeforeProperty).toBool()) {
        dialog.setProperty(ShownBeforeProperty, true);
        centreByOuterFrame(dialog);
        focus = firstTabStop(dialog);
    } else {
        focus = dialog.property(LastFocusProperty).value<QPointer<QWidget>>();
    }
    if (focus) focus->setFocus(Qt::OtherFocusReason);

    dialog.exec();

    // exec() has hidden the dialog; the window keeps its focus child, so this is the control
    // that had the focus when it closed.
    dialog.setProperty(LastFocusProperty,
                       QVariant::fromValue(QPointer<QWidget>(dialog.focusWidget())));

    if (previouslyActive) previouslyActive->activateWindow();
}
