#include "dialogs/AboutBox.h"

#include "look/BuildForm.h"
#include "ui_AboutBox.h"

TAboutBox::TAboutBox(QWidget* parent)
    : TModalDialog(parent), m_ui(std::make_unique<Ui::AboutBox>()) {
    buildForm(*m_ui, this);
    finishDesign();
}

TAboutBox::~TAboutBox() = default;
