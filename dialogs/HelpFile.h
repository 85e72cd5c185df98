#pragma once

#include "dialogs/DesignedDialog.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The help text ("Contents") explaining every entry and result of the calculator sheets.
class TAboutBox2 : public TDesignedDialog {
    Q_OBJECT

public:
    explicit TAboutBox2(QWidget* parent = nullptr);
    ~TAboutBox2() override;

    QFrame* Panel1 = nullptr;
    QPushButton* OKButton = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* StaticText1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
