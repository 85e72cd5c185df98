#include "dialogs/AboutBox1.h"

#include "look/BuildForm.h"
#include "look/ScreenPictures.h"
#include "ui_AboutBox1.h"

TAboutBox1::TAboutBox1(QWidget* parent)
    : TModalDialog(parent), m_ui(std::make_unique<Ui::AboutBox1>()) {
    buildForm(*m_ui, this);
    ScreenPictures::keepSharp(*m_ui->Image1, ScreenPictures::Logo);
    finishDesign();
}

TAboutBox1::~TAboutBox1() = default;
