#include "app/ApplicationWindows.h"

#include "app/Velmora.h"
#include "app/accessibility/Accessibility.h"
#include "calc/NumberText.h"
#include "dialogs/AboutBox.h"
#include "dialogs/AboutBox1.h"
#include "dialogs/AboutBox2.h"
#include "look/DesignFonts.h"
#include "look/DesignStyle.h"
#include "windowing/AfterFirstFrame.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QStyleFactory>
#include <utility>

TAboutBox* AboutBox = nullptr;
TAboutBox1* AboutBox1 = nullptr;
TAboutBox2* AboutBox2 = nullptr;

namespace {

void prepareApplication() {
    // The title names the program in the task switcher and heads the error report.
    // Only the name is set: a display name would be appended to every window title.
    QApplication::setApplicationName(QStringLiteral("Calculator"));
    // Ties the window to the installed menu entry on desktops that ask (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("example.zorvell.Calculator"));
    // Before any window asks for a font.
    DesignFonts::prepare();
    // Once per process: tests start the program many times over.
    if (!qobject_cast<TDesignStyle*>(QApplication::style()))
        QApplication::setStyle(
            new TDesignStyle(QStyleFactory::create(QApplication::style()->name())));
    calc::setDecimalSeparator(QLocale().decimalPoint().toStdString());
    installAccessibility();
}

// The window manager shows the icon, not the window's frame: it can come a moment later.
void setWindowIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/pictures/icon-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
}

void buildTheRest() {
    setWindowIcon();
    Velmora->buildRemainingSheets();
    attachAccessibility(*Velmora);
    AboutBox = new TAboutBox;
    AboutBox1 = new TAboutBox1;
    AboutBox2 = new TAboutBox2;
}

} // namespace

void createApplicationWindows() {
    prepareApplication();
    Velmora = new TVelmora;
    Velmora->show();
    buildTheRest();
}

void startApplicationWindows(std::function<void()> frameShown) {
    prepareApplication();
    Velmora = new TVelmora;
    Velmora->show();
    TAfterFirstFrame::schedule(*Velmora, buildTheRest, std::move(frameShown));
}

void destroyApplicationWindows() {
    if (Velmora) TAfterFirstFrame::cancel(*Velmora);
    delete std::exchange(AboutBox2, nullptr);
    delete std::exchange(AboutBox1, nullptr);
    delete std::exchange(AboutBox, nullptr);
    delete std::exchange(Velmora, nullptr);
}
