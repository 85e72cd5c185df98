// Renders the main window's sheets and the dialogs to PNG files, for the README and
// for looking at the program without clicking through it. Run under a real display
// server (scripts/screenshots starts Xvfb) so that open drop-down lists show too.
#include "app/ApplicationWindows.h"
#include "app/Velmora.h"
#include "dialogs/AboutBox.h"
#include "dialogs/AboutBox1.h"
#include "dialogs/AboutBox2.h"
#include "support/NamedChild.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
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

// A dark scheme like the desktops': light text on dark grey.
QPalette darkDesktop() {
    QPalette dark(QColor(64, 64, 64), QColor(48, 48, 48));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(36, 36, 36));
    dark.setColor(QPalette::Highlight, QColor(224, 120, 16));
    dark.setColor(QPalette::HighlightedText, QColor(16, 16, 16));
    return dark;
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

    // The windows and their menus stay light on a dark desktop.
    QApplication::setPalette(darkDesktop());
    createApplicationWindows();
    settle();
    auto* help = Velmora->findChild<QMenu*>(QStringLiteral("Help1"));
    Velmora->menuBar()->setActiveAction(help->menuAction());
    settle();
    save(screenOverWindow(), "dark-desktop-help-menu.png");
    help->hide();

    destroyApplicationWindows();
    return 0;
}
