#pragma once

#include <QObject>
#include <QPointer>

class QDateEdit;
class QMainWindow;
class QMenu;
class QWidget;

// Keys a keyboard user expects of a desktop program: Enter presses the focused button of
// the main window; F10 goes to its menu bar; Alt+Down and F4 open a date picker's calendar;
// Shift+F10 opens the context menu of the focused control, as the Menu key does. A menu
// opened from the keyboard starts on its first item; Esc in a menu of the bar goes back to
// the control it came from.
class TKeyboardRoutes : public QObject {
    Q_OBJECT

public:
    explicit TKeyboardRoutes(QMainWindow& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openMenuBar();
    void leaveMenuBar();
    static void activateFirstItem(QMenu& menu);
    static void openCalendar(QDateEdit& picker);
    static void openContextMenu(QWidget& control);

    QMainWindow& m_window;
    bool m_menuFromKeyboard = false;
    // Where the focus was when F10 opened the menu bar.
    QPointer<QWidget> m_beforeMenuBar;
};
