#include "app/ApplicationWindows.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    startApplicationWindows();
    const int exitCode = QApplication::exec();
    destroyApplicationWindows();
    return exitCode;
}
