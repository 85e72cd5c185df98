#include "dialogs/HelpFile.h"

#include "controls/DesignLook.h"
#include "ui_AboutBox2.h"

#include <QKeyEvent>

TAboutBox2::TAboutBox2(QWidget* parent) : TDesignedDialog(parent) {
    Ui::AboutBox2 ui;
    ui.setupUi(this);
    Panel1 = ui.Panel1;
    OKButton = ui.OKButton;
    Memo1 = ui.Memo1;
    StaticText1 = ui.StaticText1;
    StaticText1->setFont(DesignLook::pixelFont(QStringLiteral("MS Sans Serif"), 19, true));
    DesignLook::setColour(StaticText1, QPalette::WindowText, DesignLook::Navy);
    Memo1->installEventFilter(this);
    finishDesign();
}

TAboutBox2::~TAboutBox2() = default;

bool TAboutBox2::eventFilter(QObject* watched, QEvent* event) {
    // A read-only memo would pass Enter on to the dialog, which would press OK; in the help
    // text Enter is meant to do nothing.
    if (watched == Memo1 && event->type() == QEvent::KeyPress) {
        const auto key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return TDesignedDialog::eventFilter(watched, event);
}
