// The calculator started as main() starts it, up to its first frame on screen: the rest of
// the windows, built right after that frame, is not counted.

#include "FirstFrame.h"
#include "app/ApplicationWindows.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    startApplicationWindows(reportFrameShown);
    failWithoutFrame();
    return QApplication::exec();
}
