#pragma once

#include "dialogs/ModalDialog.h"

#include <memory>

namespace Ui {
class AboutBox1;
}

// The maker's contact details: logo and a read-only address.
class TAboutBox1 : public TModalDialog {
    Q_OBJECT

public:
    explicit TAboutBox1(QWidget* parent = nullptr);
    ~TAboutBox1() override;

private:
    std::unique_ptr<Ui::AboutBox1> m_ui;
};
