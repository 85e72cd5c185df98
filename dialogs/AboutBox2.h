#pragma once

#include "dialogs/ModalDialog.h"

#include <memory>

namespace Ui {
class AboutBox2;
}

// The help text ("Contents") explaining every entry and result of the calculator sheets.
class TAboutBox2 : public TModalDialog {
    Q_OBJECT

public:
    explicit TAboutBox2(QWidget* parent = nullptr);
    ~TAboutBox2() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::AboutBox2> m_ui;
};
