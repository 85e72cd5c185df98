#pragma once

#include "dialogs/ModalDialog.h"

#include <memory>

namespace Ui {
class AboutBox;
}

// The disclaimer. Its text is editable; edits last as long as the dialog does.
class TAboutBox : public TModalDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

private:
    std::unique_ptr<Ui::AboutBox> m_ui;
};
