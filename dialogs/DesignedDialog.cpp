#include "dialogs/DesignedDialog.h"

#include "controls/DesignLook.h"
#include "dialogs/ModalDialog.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

const QString DialogFontFamily = QStringLiteral("MS Sans Serif");
constexpr int DialogFontPixels = 11;

} // namespace

// The flags go to the constructor: set later, they make Qt re-style every control.
TDesignedDialog::TDesignedDialog(QWidget* parent) : QDialog(parent, dialogFrameFlags()) {
    setFont(DesignLook::pixelFont(DialogFontFamily, DialogFontPixels));
    setPalette(DesignLook::palette(QApplication::palette()));
}

void TDesignedDialog::finishDesign() {
    setFixedSize(size());
}

void TDesignedDialog::keyPressEvent(QKeyEvent* event) {
    // QDialog would reject on Esc; these dialogs have no Cancel.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
