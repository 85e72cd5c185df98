// The calculator started as main() starts it, up to its first frame.

#include "FirstFrame.h"
#include "app/Calculator.h"
#include "app/Velmora.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    createApplicationWindows();
    reportFirstFrame(*Velmora);
    return QApplication::exec();
}
