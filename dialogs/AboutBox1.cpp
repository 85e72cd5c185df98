#include "dialogs/AboutBox1.h"

#include "controls/DesignLook.h"
#include "ui_AboutBox1.h"

TAboutBox1::TAboutBox1(QWidget* parent) : TDesignedDialog(parent) {
    Ui::AboutBox1 ui;
    ui.setupUi(this);
    Panel1 = ui.Panel1;
    OKButton = ui.OKButton;
    RichEdit1 = ui.RichEdit1;
    Image1 = ui.Image1;
    RichEdit1->setFont(DesignLook::pixelFont(QStringLiteral("Times New Roman"), 13));
    finishDesign();
}

TAboutBox1::~TAboutBox1() = default;
