#pragma once

#include <QDialog>
#include <QPointer>

// The program's information dialogs: a fixed dialog frame, the designed light look, and
// shown modally with the place and focus they were left with. They close only by OK, the
// close box, the system menu or Alt+F4; closing hides them, so what the user changed stays.
class TModalDialog : public QDialog {
    Q_OBJECT

public:
    explicit TModalDialog(QWidget* parent = nullptr);

    // Shows the dialog modally and returns once it is closed; its result is not reported.
    // The first showing centres it on the screen and focuses the first control of its
    // keyboard order; later showings put it where it was left, with the focus it had.
    // While open, it stands over the window it was opened from: the window manager keeps
    // it above that window, and minimizing it takes that window along.
    void showModally();

protected:
    // Call at the end of the subclass's constructor, once its form is built.
    void finishDesign();

    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_shownBefore = false;
    QPointer<QWidget> m_lastFocus;
    // The window the open dialog stands over; none while it is hidden.
    QPointer<QWidget> m_owner;
};
