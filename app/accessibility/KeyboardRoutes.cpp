#include "app/accessibility/KeyboardRoutes.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTimer>
#include <utility>

TKeyboardRoutes::TKeyboardRoutes(QMainWindow& window, QTabWidget& sheets)
    : QObject(&window), m_window(window), m_sheets(sheets) {
    // Dialogs keep their own Enter; only the main window's controls are routed here.
    qApp->installEventFilter(this);
}

bool TKeyboardRoutes::eventFilter(QObject* watched, QEvent* event) {
    if (auto* menu = qobject_cast<QMenu*>(watched)) {
        if (event->type() == QEvent::Show && std::exchange(m_menuFromKeyboard, false))
            QTimer::singleShot(0, menu, [menu] { activateFirstItem(*menu); });
        if (event->type() == QEvent::Hide &&
            m_window.menuBar()->actions().contains(menu->menuAction()))
            QTimer::singleShot(0, this, &TKeyboardRoutes::leaveMenuBar);
        return false;
    }
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard)
        m_menuFromKeyboard = true;
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* control = static_cast<QWidget*>(watched);
    if (control->window() != &m_window || !control->hasFocus()) return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = press->modifiers() & ~Qt::KeypadModifier;
    const int key = press->key();

    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && isOnASheet(*control)) {
        const bool back = key == Qt::Key_Backtab || modifiers & Qt::ShiftModifier;
        // Sheets change from every control, also from those that use Tab keys themselves.
        if (modifiers & Qt::ControlModifier) {
            showNeighbourSheet(back ? -1 : 1);
            return true;
        }
        // A date picker is one stop; its day, month and year are reached with the arrow keys.
        if (qobject_cast<QDateEdit*>(control)) {
            moveFocusOn(*press);
            return true;
        }
    }
    auto* button = qobject_cast<QPushButton*>(control);
    if (button && modifiers == Qt::NoModifier && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        button->click();
        return true;
    }
    if (key == Qt::Key_F10 && modifiers == Qt::NoModifier) {
        openMenuBar();
        return true;
    }
    if (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier) {
        openContextMenu(*control);
        return true;
    }
    auto* picker = qobject_cast<QDateEdit*>(control);
    if (picker && picker->calendarPopup() &&
        ((key == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
         (key == Qt::Key_Down && modifiers == Qt::AltModifier))) {
        openCalendar(*picker);
        return true;
    }
    return false;
}

bool TKeyboardRoutes::isOnASheet(const QWidget& control) const {
    return control.focusPolicy() != Qt::NoFocus && m_window.centralWidget()->isAncestorOf(&control);
}

void TKeyboardRoutes::showNeighbourSheet(int step) {
    const int count = m_sheets.count();
    for (int distance = 1; distance < count; ++distance) {
        const int index = (m_sheets.currentIndex() + step * distance + count) % count;
        if (m_sheets.isTabVisible(index) && m_sheets.isTabEnabled(index)) {
            m_sheets.setCurrentIndex(index);
            return;
        }
    }
}

// The window takes the Tab as it takes one that no control uses: the focus goes to the stop
// after the control (or before it).
void TKeyboardRoutes::moveFocusOn(const QKeyEvent& tab) {
    QKeyEvent windowTab(QEvent::KeyPress, tab.key(), tab.modifiers());
    QApplication::sendEvent(&m_window, &windowTab);
}

// As Alt and a menu's letter do: the first menu opens, and the arrow keys go on from there.
void TKeyboardRoutes::openMenuBar() {
    m_beforeMenuBar = QApplication::focusWidget();
    QMenuBar* bar = m_window.menuBar();
    for (QAction* menu : bar->actions())
        if (menu->isVisible() && menu->isEnabled()) {
            bar->setActiveAction(menu);
            return;
        }
}

// Esc in a menu of the bar goes back to the control the menu was opened from, not to the bar.
void TKeyboardRoutes::leaveMenuBar() {
    QMenuBar* bar = m_window.menuBar();
    if (QApplication::activePopupWidget()) return;
    if (bar->activeAction()) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(bar, &escape);
    }
    if (m_beforeMenuBar) m_beforeMenuBar->setFocus(Qt::MenuBarFocusReason);
    m_beforeMenuBar = nullptr;
}

// A menu opened from the keyboard starts on its first item, which a screen reader then says.
void TKeyboardRoutes::activateFirstItem(QMenu& menu) {
    if (menu.activeAction()) return;
    for (QAction* item : menu.actions())
        if (item->isVisible() && item->isEnabled() && !item->isSeparator()) {
            menu.setActiveAction(item);
            return;
        }
}

// Qt opens the calendar only for a press on the picker's arrow; this is that press.
void TKeyboardRoutes::openCalendar(QDateEdit& picker) {
    QStyleOptionComboBox option;
    option.initFrom(&picker);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPoint arrow =
        picker.style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &picker)
            .center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, picker.mapToGlobal(arrow), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&picker, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, arrow, picker.mapToGlobal(arrow),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&picker, &release);
}

// What the Menu key does: the context menu a right click opens, at the caret or the middle.
void TKeyboardRoutes::openContextMenu(QWidget& control) {
    QRect caret = control.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QPoint at = caret.isValid() ? caret.center() : control.rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, control.mapToGlobal(at));
    QApplication::sendEvent(&control, &menu);
}
