#pragma once

#include "dialogs/DesignedDialog.h"

class QLabel;
class QPushButton;
class QTextEdit;

// The disclaimer. Its text is editable; edits last as long as the dialog does.
class TAboutBox : public TDesignedDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

    QPushButton* OKButton = nullptr;
    QLabel* StaticText1 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
};
