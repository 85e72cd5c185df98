#include "dialogs/AboutBox.h"

#include "controls/DesignLook.h"
#include "ui_AboutBox.h"

TAboutBox::TAboutBox(QWidget* parent) : TDesignedDialog(parent) {
    Ui::AboutBox ui;
    ui.setupUi(this);
    OKButton = ui.OKButton;
    StaticText1 = ui.StaticText1;
    RichEdit1 = ui.RichEdit1;
    StaticText1->setFont(DesignLook::pixelFont(QStringLiteral("MS Sans Serif"), 19, true));
    DesignLook::setColour(StaticText1, QPalette::WindowText, DesignLook::Navy);
    finishDesign();
}

TAboutBox::~TAboutBox() = default;
