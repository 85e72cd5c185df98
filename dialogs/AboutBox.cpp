#include "dialogs/AboutBox.h"

#include "dialogs/ModalDialog.h"
#include "ui_AboutBox.h"

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent, dialogFrameFlags()) {
    Ui::AboutBox ui;
    ui.setupUi(this);
    OKButton = ui.OKButton;
    StaticText1 = ui.StaticText1;
    RichEdit1 = ui.RichEdit1;
    setDialogFrame(*this);
}

TAboutBox::~TAboutBox() = default;
