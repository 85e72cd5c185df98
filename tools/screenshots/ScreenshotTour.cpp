// Renders the main window's sheets and the dialogs to PNG files, for the README and
// for looking at the program without clicking through it. Run under a real display
// server (scripts/screenshots starts Xvfb) so that open drop-down lists show too.
#include "app/Calculator.h"
#include "app/Velmora.h"
#include "dialogs/AboutBox.h"
#include "dialogs/AboutBox1.h"
#include "dialogs/HelpFile.h"
#include "support/NamedChild.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QScreen>
#include <QTabWidget>

namespace {

QDir Out;

// Lets the display server catch up: show, expose and paint.
void settle() {
    const QDeadlineTimer deadline(150);
    while (!deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

void save(const QPixmap& picture, const char* name) {
    const QString path = Out.filePath(QLatin1String(name));
    if (!picture.save(path)) qFatal("cannot write %s", qPrintable(path));
}

void showSheet(const char* name) {
    namedChild<QTabWidget>(*Velmora, "PageControl1")->setCurrentWidget(namedChild(*Velmora, name));
    settle();
}

// What the screen shows over the main window, popups included.
QPixmap screenOverWindow() {
    const QRect frame = Velmora->frameGeometry();
    return Velmora->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
}

void saveDialog(QDialog* dialog, const char* name) {
    dialog->show();
    settle();
    save(dialog->grab(), name);
    dialog->hide();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    Out.setPath(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    createApplicationWindows();
    settle();

    save(Velmora->grab(), "main-window.png");
    showSheet("ForceSheet");
    save(Velmora->grab(), "force-sheet.png");
    auto* nfpa = namedChild<QComboBox>(*Velmora, "NFPA");
    nfpa->showPopup();
    settle();
    save(screenOverWindow(), "force-sheet-list-open.png");
    nfpa->hidePopup();
    showSheet("CvSheet");
    save(Velmora->grab(), "cv-sheet.png");

    // The sheet the user never reaches: opened here for the picture only.
    auto* pages = namedChild<QTabWidget>(*Velmora, "PageControl1");
    const int hidden = pages->indexOf(namedChild(*Velmora, "TabSheet1"));
    pages->setTabEnabled(hidden, true);
    showSheet("TabSheet1");
    save(namedChild(*Velmora, "TabSheet1")->grab(), "additional-information-sheet.png");
    pages->setTabEnabled(hidden, false);
    showSheet("BoreSheet");

    saveDialog(AboutBox, "disclaimer.png");
    saveDialog(AboutBox1, "contact-information.png");
    saveDialog(AboutBox2, "contents.png");

    destroyApplicationWindows();
    return 0;
}
