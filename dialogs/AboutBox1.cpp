#include "dialogs/AboutBox1.h"

#include "ui_AboutBox1.h"

TAboutBox1::TAboutBox1(QWidget* parent)
    : TModalDialog(parent), m_ui(std::make_unique<Ui::AboutBox1>()) {
    m_ui->setupUi(this);
    finishDesign();
}

TAboutBox1::~TAboutBox1() = default;
