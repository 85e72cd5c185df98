#include "app/Accessibility.h"
#include "app/Calculator.h"
#include "app/Velmora.h"
#include "calc/NumberText.h"
#include "controls/DesignLook.h"
#include "dialogs/AboutBox.h"
#include "dialogs/AboutBox1.h"
#include "dialogs/HelpFile.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLocale>
#include <QStyleFactory>
#include <utility>

TAboutBox* AboutBox = nullptr;
TAboutBox1* AboutBox1 = nullptr;
TAboutBox2* AboutBox2 = nullptr;

void createApplicationWindows() {
    // The title names the program in the task switcher and heads the error report.
    // Only the name is set: a display name would be appended to every window title.
    QApplication::setApplicationName(QStringLiteral("Calculator"));
    // Ties the window to the installed menu entry on desktops that ask (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("example.zorvell.Calculator"));
    // Stand-ins of the same family class where the designed fonts are missing.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    // Once per process: tests start the program many times over.
    if (!qobject_cast<DesignStyle*>(QApplication::style()))
        QApplication::setStyle(
            new DesignStyle(QStyleFactory::create(QApplication::style()->name())));
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/pictures/icon-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    calc::setDecimalSeparator(QLocale().decimalPoint().toStdString());

    installAccessibility();
    Velmora = new TVelmora;
    attachAccessibility(*Velmora);
    Velmora->show();
    AboutBox = new TAboutBox;
    AboutBox1 = new TAboutBox1;
    AboutBox2 = new TAboutBox2;
}

void destroyApplicationWindows() {
    delete std::exchange(AboutBox2, nullptr);
    delete std::exchange(AboutBox1, nullptr);
    delete std::exchange(AboutBox, nullptr);
    delete std::exchange(Velmora, nullptr);
}
