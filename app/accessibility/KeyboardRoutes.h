#pragma once

#include <QObject>
#include <QPointer>

class QDateEdit;
class QKeyEvent;
class QMainWindow;
class QMenu;
class QTabWidget;
class QWidget;

// Keys a keyboard user expects of a desktop program: Ctrl+Tab and Ctrl+Shift+Tab change the
// sheet from every control on one; a date picker is one Tab stop; Enter presses the focused
// button of the main window; F10 goes to its menu bar; Alt+Down and F4 open a date picker's
// calendar; Shift+F10 opens the context menu of the focused control, as the Menu key does.
// A menu opened from the keyboard starts on its first item; Esc in a menu of the bar goes
// back to the control it came from.
class TKeyboardRoutes : public QObject {
    Q_OBJECT

public:
    // `sheets` is the window's tab control.
    TKeyboardRoutes(QMainWindow& window, QTabWidget& sheets);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isOnASheet(const QWidget& control) const;
    void showNeighbourSheet(int step);
    void moveFocusOn(const QKeyEvent& tab);
    void openMenuBar();
    void leaveMenuBar();
    static void activateFirstItem(QMenu& menu);
    static void openCalendar(QDateEdit& picker);
    static void openContextMenu(QWidget& control);

    QMainWindow& m_window;
    QTabWidget& m_sheets;
    bool m_menuFromKeyboard = false;
    // Where the focus was when F10 opened the menu bar.
    QPointer<QWidget> m_beforeMenuBar;
};
