#pragma once

#include "dialogs/DesignedDialog.h"

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

// The maker's contact details: logo and a read-only address.
class TAboutBox1 : public TDesignedDialog {
    Q_OBJECT

public:
    explicit TAboutBox1(QWidget* parent = nullptr);
    ~TAboutBox1() override;

    QFrame* Panel1 = nullptr;
    QPushButton* OKButton = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    QLabel* Image1 = nullptr;
};
