// Renders the main window's sheets and the dialogs to PNG files, for the README
// and for looking at the program without clicking through it.
#include "app/Calculator.h"
#include "app/Velmora.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>

namespace {

void save(QWidget* widget, const QString& path) {
    QApplication::processEvents();
    if (!widget->grab().save(path)) qFatal("cannot write %s", qPrintable(path));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    createApplicationWindows();
    auto* pages = Velmora->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    const auto sheet = [](const char* name) {
        return Velmora->findChild<QWidget*>(QLatin1String(name));
    };

    save(Velmora, out.filePath(QStringLiteral("bore-sheet.png")));
    pages->setCurrentWidget(sheet("ForceSheet"));
    save(Velmora, out.filePath(QStringLiteral("force-sheet.png")));
    pages->setCurrentWidget(sheet("CvSheet"));
    save(Velmora, out.filePath(QStringLiteral("cv-sheet.png")));
    // The sheet the user never reaches, drawn on its own.
    sheet("TabSheet1")->resize(sheet("BoreSheet")->size());
    save(sheet("TabSheet1"), out.filePath(QStringLiteral("additional-information-sheet.png")));
    pages->setCurrentWidget(sheet("BoreSheet"));

    destroyApplicationWindows();
    return 0;
}
