#include "app/Calculator.h"
#include "app/Velmora.h"
#include "calc/NumberText.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLocale>

TAboutBox* AboutBox = nullptr;
TAboutBox1* AboutBox1 = nullptr;
TAboutBox2* AboutBox2 = nullptr;

void createApplicationWindows() {
    // The title names the program in the task switcher and heads the error report.
    // Only the name is set: a display name would be appended to every window title.
    QApplication::setApplicationName(QStringLiteral("Calculator"));
    // Stand-ins of the same family class where the designed fonts are missing.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.svg")));
    calc::setDecimalSeparator(QLocale().decimalPoint().toStdString());

    Velmora = new TVelmora;
    Velmora->show();
}

void destroyApplicationWindows() {
    delete Velmora;
    Velmora = nullptr;
}
