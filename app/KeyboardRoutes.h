#pragma once

#include <QObject>

class QDateEdit;
class QMainWindow;
class QWidget;

// Keys a keyboard user expects of a desktop program: Enter presses the focused button of
// the main window; F10 goes to its menu bar; Alt+Down and F4 open a date picker's calendar;
// Shift+F10 opens the context menu of the focused control, as the Menu key does.
class TKeyboardRoutes : public QObject {
    Q_OBJECT

public:
    explicit TKeyboardRoutes(QMainWindow& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openMenuBar();
    static void openCalendar(QDateEdit& picker);
    static void openContextMenu(QWidget& control);

    QMainWindow& m_window;
};
