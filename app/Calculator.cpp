#include "app/ApplicationWindows.h"
#include "windowing/RunningMark.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    RunningMark::set();
    QApplication application(argc, argv);
    startApplicationWindows();
    const int exitCode = QApplication::exec();
    destroyApplicationWindows();
    return exitCode;
}
