#include "dialogs/AboutBox1.h"

#include "dialogs/ModalDialog.h"
#include "ui_AboutBox1.h"

TAboutBox1::TAboutBox1(QWidget* parent) : QDialog(parent, dialogFrameFlags()) {
    Ui::AboutBox1 ui;
    ui.setupUi(this);
    Panel1 = ui.Panel1;
    OKButton = ui.OKButton;
    RichEdit1 = ui.RichEdit1;
    Image1 = ui.Image1;
    setDialogFrame(*this);
}

TAboutBox1::~TAboutBox1() = default;
