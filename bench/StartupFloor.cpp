// The least a Qt window of the calculator's kind costs: a main window of the same size
// with a menu bar and an empty tab control, up to its first frame.

#include "FirstFrame.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.menuBar()->addMenu(QStringLiteral("&Help"));
    window.setCentralWidget(new QTabWidget);
    window.resize(632, 453);
    window.show();
    reportFirstFrame(window);
    return QApplication::exec();
}
