#pragma once

#include <QDialog>

// The program's information dialogs: a fixed dialog frame, the designed light look in the
// dialog font, and closing only by OK, the close box, the system menu or Alt+F4.
class TDesignedDialog : public QDialog {
    Q_OBJECT

public:
    explicit TDesignedDialog(QWidget* parent = nullptr);

protected:
    // Call at the end of the subclass's constructor, once its form is built.
    void finishDesign();

    void keyPressEvent(QKeyEvent* event) override;
};
