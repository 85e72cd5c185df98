#include "app/ApplicationWindows.h"
#include "dialogs/AboutBox.h"
#include "dialogs/AboutBox1.h"
#include "dialogs/AboutBox2.h"
#include "support/DarkPalette.h"
#include "support/ModalCatcher.h"
#include "support/NamedChild.h"
#include "support/RunningProgram.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QToolTip>
#include <QtTest>

using namespace Qt::StringLiterals;

// The windows as they are drawn, pixel for pixel, against the reference images in
// tests/app/references/ (references-windows/ for the Windows build). UPDATE_REFERENCES=1
// writes the images anew instead.
class LookTest : public QObject {
    Q_OBJECT

public:
    // What a row shows; the rest of the row says where and how.
    enum class Scene {
        Sheet,        // a sheet as it starts
        Calculated,   // a sheet after its calculation (and, on the Cv sheet, the total)
        CutTip,       // the force sheet calculated, with the tooltip of a shortened result
        ListOpen,     // the force sheet with a reference list open
        HiddenSheet,  // the sheet no user reaches, shown for the picture
        Dialog,       // a dialog opened by its menu command
        MenuOpen,     // the main window with a menu of the menu bar open
        CopyMenuOpen, // the main window with a link label's right-click menu open
        LinkHeld,     // a link label while the left button is held on it
        Focused,      // the bore sheet with the keyboard focus on the control after the tab row
    };
    Q_ENUM(Scene)

private slots:
    void cleanup();
    void windowsLookAsReferenced_data();
    void windowsLookAsReferenced();
};

namespace {

const QString ReferenceDir = QStringLiteral(LOOK_REFERENCE_DIR);
const QString FontConfigFile = QStringLiteral(LOOK_TEST_DIR "/look-fonts.conf");

// The ratios of the high-density rows: LookTest@2x, and on Windows LookTest@150% and @200%.
const QList<qreal> HighDensityRatios{1.5, 2};

const QColor DiffMark(255, 0, 0);
// How much of the actual image shows under the marks of a difference image.
constexpr qreal FadedOpacity = 0.25;

// Queued layouts, resizes and polishes done, so that a render shows the settled window.
void settle() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The widget as it paints itself, at the given device pixel ratio.
QImage render(QWidget* widget, qreal pixelRatio) {
    QImage image(widget->size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    widget->render(&image);
    return image;
}

// A popup is a window of its own: drawn over the window's image where the screen shows it.
QImage withPopup(QWidget* window, QWidget* popup, qreal pixelRatio) {
    settle();
    const QRect windowArea(QPoint(0, 0), window->size());
    const QRect popupArea(popup->mapToGlobal(QPoint(0, 0)) - window->mapToGlobal(QPoint(0, 0)),
                          popup->size());
    const QRect canvas = windowArea.united(popupArea);
    QImage image(canvas.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage(windowArea.topLeft() - canvas.topLeft(), render(window, pixelRatio));
    painter.drawImage(popupArea.topLeft() - canvas.topLeft(), render(popup, pixelRatio));
    return image;
}

// A row's name as a file name: "bore sheet, comma" is bore-sheet-comma.
QString fileBase(const char* row) {
    QString base = QString::fromLatin1(row).toLower();
    base.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    return base;
}

// The faded actual image with every differing pixel in red; the count of those pixels.
std::pair<QImage, qsizetype> difference(const QImage& actual, const QImage& expected) {
    QImage diff(actual.size(), QImage::Format_ARGB32);
    diff.fill(Qt::white);
    QPainter painter(&diff);
    painter.setOpacity(FadedOpacity);
    painter.drawImage(0, 0, actual);
    painter.end();
    qsizetype differing = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                diff.setPixelColor(x, y, DiffMark);
                ++differing;
            }
    return {diff, differing};
}

QTabWidget* sheets() {
    return namedChild<QTabWidget>(*Velmora, "PageControl1");
}

QDialog* dialogOpenedBy(const QString& command) {
    if (command == u"AboutVelmora1") return AboutBox;
    if (command == u"AboutQuenlin1") return AboutBox1;
    return AboutBox2;
}

// Opens the dialog through its menu command, as a user does, and renders it while it is open.
QImage renderDialog(const char* command, QDialog* dialog, qreal pixelRatio) {
    QImage image;
    QTimer::singleShot(0, dialog, [&] {
        (void)QTest::qWaitForWindowActive(dialog);
        settle();
        image = render(dialog, pixelRatio);
        dialog->done(QDialog::Accepted);
    });
    namedChild<QAction>(*Velmora, command)->trigger();
    return image;
}

// The sheet's entries given their texts ("name=text"), then its calculation clicked, not
// pressed with the mouse: no focus and no pointer over the window.
void calculate(const QByteArray& sheet, const QStringList& entries) {
    ModalCatcher boxes;
    sheets()->setCurrentWidget(namedChild(*Velmora, sheet));
    for (const QString& entry : entries)
        namedChild<QLineEdit>(*Velmora, entry.section(u'=', 0, 0))->setText(entry.section(u'=', 1));
    QList<const char*> buttons{"BoreButton"};
    if (sheet == "ForceSheet") buttons = {"ForceButton"};
    if (sheet == "CvSheet") buttons = {"CvButton", "CumFlow"};
    for (const char* button : buttons)
        namedChild<QAbstractButton>(*Velmora, button)->click();
    if (!boxes.boxes().isEmpty()) qFatal("a calculation showed a message box");
}

// The tooltip the field shows when the pointer rests on it.
QImage renderTip(const QByteArray& field, qreal pixelRatio) {
    auto* entry = namedChild(*Velmora, field);
    const QPoint centre = entry->rect().center();
    QHelpEvent hover(QEvent::ToolTip, centre, entry->mapToGlobal(centre));
    QCoreApplication::sendEvent(entry, &hover);
    QWidget* tip = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel") && window->isVisible()) tip = window;
    if (!tip) qFatal("%s shows no tooltip", field.constData());
    const QImage image = withPopup(Velmora, tip, pixelRatio);
    QToolTip::hideText();
    return image;
}

QImage renderScene(LookTest::Scene scene, const QString& subject, const QStringList& entries,
                   qreal pixelRatio) {
    using Scene = LookTest::Scene;
    const QByteArray name = subject.toLatin1();
    switch (scene) {
    case Scene::Sheet:
        sheets()->setCurrentWidget(namedChild(*Velmora, name));
        break;
    case Scene::Calculated:
        calculate(name, entries);
        break;
    case Scene::CutTip:
        calculate("ForceSheet", entries);
        return renderTip(name, pixelRatio);
    case Scene::ListOpen: {
        sheets()->setCurrentWidget(namedChild(*Velmora, "ForceSheet"));
        auto* list = namedChild<QComboBox>(*Velmora, name);
        list->showPopup();
        return withPopup(Velmora, list->view()->window(), pixelRatio);
    }
    case Scene::HiddenSheet: {
        QWidget* sheet = namedChild(*Velmora, name);
        sheets()->setTabEnabled(sheets()->indexOf(sheet), true);
        sheets()->setCurrentWidget(sheet);
        break;
    }
    case Scene::Dialog:
        return renderDialog(name, dialogOpenedBy(subject), pixelRatio);
    case Scene::MenuOpen: {
        auto* menu = namedChild<QMenu>(*Velmora, name);
        namedChild<QMenuBar>(*Velmora, "MainMenu1")->setActiveAction(menu->menuAction());
        return withPopup(Velmora, menu, pixelRatio);
    }
    case Scene::CopyMenuOpen: {
        auto* label = namedChild(*Velmora, name);
        const QPoint centre = label->rect().center();
        QContextMenuEvent press(QContextMenuEvent::Mouse, centre, label->mapToGlobal(centre));
        QCoreApplication::sendEvent(label, &press);
        return withPopup(Velmora, label->findChild<QMenu*>(), pixelRatio);
    }
    case Scene::Focused:
        // Reached with Tab from the tab row, as a keyboard user does: the focus shows only
        // after a keyboard focus change.
        Velmora->activateWindow();
        (void)QTest::qWaitForWindowActive(Velmora);
        sheets()->tabBar()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (!namedChild(*Velmora, name)->hasFocus()) qFatal("%s took no focus", name.constData());
        break;
    case Scene::LinkHeld: {
        auto* label = namedChild(*Velmora, name);
        QTest::mousePress(label, Qt::LeftButton, {}, label->rect().center());
        settle();
        const QImage image = render(label, pixelRatio);
        // Let go outside: nothing is opened.
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-1, -1));
        return image;
    }
    }
    settle();
    return render(Velmora, pixelRatio);
}

} // namespace

void LookTest::cleanup() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void LookTest::windowsLookAsReferenced_data() {
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<bool>("darkDesktop");
    // Entries given their texts before a calculation ("name=text").
    QTest::addColumn<QStringList>("entries");
    // Device pixels per design pixel: the process's own, as LOOK_SCALE set it (main()).
    QTest::addColumn<qreal>("pixelRatio");
    const qreal ratio = qApp->devicePixelRatio();
    const auto row = [ratio](const char* name, Scene scene, const char* subject, bool comma = false,
                             bool dark = false, const QStringList& entries = {}) {
        QTest::newRow(name) << scene << QString::fromLatin1(subject) << comma << dark << entries
                            << ratio;
    };
    // A high-density row's name ends in its ratio.
    const QByteArray suffix = ratio == 1 ? QByteArray() : ", " + QByteArray::number(ratio) + "x";
    const auto tag = [suffix](const char* name) {
        static QList<QByteArray> tags;
        tags << QByteArray(name) + suffix;
        return tags.last().constData();
    };
    // Results wider than their fields in the designed font: fitted whole, and one shortened.
    const auto wideRows = [&] {
        const QStringList fitted{u"ForcePsi=90"_s, u"BoreForce=8"_s, u"RodForceText=1.375"_s};
        const QStringList shortened{u"ForcePsi=80"_s, u"BoreForce=543.21"_s, u"RodForceText=1"_s};
        const QStringList shortenedComma{u"ForcePsi=80"_s, u"BoreForce=543,21"_s,
                                         u"RodForceText=1"_s};
        row(tag("force sheet at 90, 8 and 1.375"), Scene::Calculated, "ForceSheet", false, false,
            fitted);
        row(tag("force sheet at 80, 543.21 and 1"), Scene::Calculated, "ForceSheet", false, false,
            shortened);
        row(tag("force sheet at 80, 543,21 and 1, comma"), Scene::Calculated, "ForceSheet", true,
            false, shortenedComma);
        row(tag("force sheet, a shortened result's tooltip"), Scene::CutTip, "PushForce", false,
            false, shortened);
    };
    if (HighDensityRatios.contains(ratio)) {
        // The pictures drawn for the screen's resolution, where they show.
        row(tag("bore sheet at start"), Scene::Sheet, "BoreSheet");
        row(tag("force sheet at start"), Scene::Sheet, "ForceSheet");
        row(tag("Cv sheet at start"), Scene::Sheet, "CvSheet");
        row(tag("Contact Information"), Scene::Dialog, "AboutQuenlin1");
        row(tag("link label, button held"), Scene::LinkHeld, "UrlLabel1");
        wideRows();
        return;
    }
    QVERIFY2(ratio == 1, "LookTest runs at a device pixel ratio of 1, 1.5 or 2");
    row("bore sheet at start", Scene::Sheet, "BoreSheet");
    row("force sheet at start", Scene::Sheet, "ForceSheet");
    row("Cv sheet at start", Scene::Sheet, "CvSheet");
    row("bore sheet calculated, point", Scene::Calculated, "BoreSheet");
    row("bore sheet calculated, comma", Scene::Calculated, "BoreSheet", true);
    row("force sheet calculated, point", Scene::Calculated, "ForceSheet");
    row("force sheet calculated, comma", Scene::Calculated, "ForceSheet", true);
    row("Cv sheet calculated and totalled, point", Scene::Calculated, "CvSheet");
    row("Cv sheet calculated and totalled, comma", Scene::Calculated, "CvSheet", true);
    row("force sheet, NFPA list open", Scene::ListOpen, "NFPA");
    row("additional information sheet, shown for the test", Scene::HiddenSheet, "TabSheet1");
    row("Disclaimer", Scene::Dialog, "AboutVelmora1");
    row("Contact Information", Scene::Dialog, "AboutQuenlin1");
    row("Contents", Scene::Dialog, "HelpFile1");
    row("dark desktop, main window", Scene::Sheet, "BoreSheet", false, true);
    row("dark desktop, Help menu open", Scene::MenuOpen, "Help1", false, true);
    row("dark desktop, link label's Copy menu", Scene::CopyMenuOpen, "UrlLabel1", false, true);
    row("link label, button held", Scene::LinkHeld, "UrlLabel1");
    row("bore sheet, its group box focused", Scene::Focused, "BoreSize");
    wideRows();
}

void LookTest::windowsLookAsReferenced() {
    QFETCH(Scene, scene);
    QFETCH(QString, subject);
    QFETCH(bool, comma);
    QFETCH(bool, darkDesktop);
    QFETCH(QStringList, entries);
    QFETCH(qreal, pixelRatio);

    QLocale::setDefault(comma ? QLocale(QLocale::German, QLocale::Germany)
                              : QLocale(QLocale::English, QLocale::UnitedStates));
    if (darkDesktop) QApplication::setPalette(darkDesktopPalette());
    RunningProgram program;
    const QImage actual =
        renderScene(scene, subject, entries, pixelRatio).convertToFormat(QImage::Format_ARGB32);

    const QString base = fileBase(QTest::currentDataTag());
    const QString reference = QDir(ReferenceDir).filePath(base + QStringLiteral(".png"));
    if (qEnvironmentVariableIsSet("UPDATE_REFERENCES")) {
        QVERIFY2(actual.save(reference), qPrintable(reference));
        qInfo("wrote %s", qPrintable(reference));
        return;
    }
    const QImage expected = QImage(reference).convertToFormat(QImage::Format_ARGB32);

    const QDir out(QCoreApplication::applicationDirPath() + QStringLiteral("/look-failures"));
    const QString actualPath = out.filePath(base + QStringLiteral(".actual.png"));
    const QString diffPath = out.filePath(base + QStringLiteral(".diff.png"));
    QFile::remove(actualPath);
    QFile::remove(diffPath);
    QString failure;
    if (expected.isNull()) {
        failure = QStringLiteral("no reference %1").arg(reference);
    } else if (actual.size() != expected.size()) {
        failure = QStringLiteral("%1x%2 pixels, the reference %3 is %4x%5")
                      .arg(actual.width())
                      .arg(actual.height())
                      .arg(reference)
                      .arg(expected.width())
                      .arg(expected.height());
    } else {
        const auto [diff, differing] = difference(actual, expected);
        if (differing == 0) return;
        out.mkpath(QStringLiteral("."));
        diff.save(diffPath);
        failure = QStringLiteral("%1 pixels differ from %2; difference %3")
                      .arg(differing)
                      .arg(reference, diffPath);
    }
    out.mkpath(QStringLiteral("."));
    actual.save(actualPath);
    QFAIL(qPrintable(QStringLiteral("%1: %2; actual %3")
                         .arg(QString::fromLatin1(QTest::currentDataTag()), failure, actualPath)));
}

// The rendering conditions are the suite's own, so that no desktop setting changes an image:
// the platform, the fonts, the scale, the style, the locale and a caret that does not blink.
// LOOK_SCALE=2 runs the high-density rows instead, on a screen of that scale. LOOK_PLATFORM
// names another platform than offscreen, whose screen gives the scale (on Windows, its
// system DPI): the windows platform draws the Windows style's parts for the screen, as a
// Windows user sees them.
int main(int argc, char* argv[]) {
    const QByteArray scale = qgetenv("LOOK_SCALE");
    const QByteArray platform = qgetenv("LOOK_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? "offscreen" : platform);
    qputenv("FONTCONFIG_FILE", FontConfigFile.toLocal8Bit());
    for (const char* setting :
         {"QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
          "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI"})
        qunsetenv(setting);
    if (!scale.isEmpty()) qputenv("QT_SCALE_FACTOR", scale);
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral(LOOK_STYLE));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setCursorFlashTime(0);
    for (const auto effect : {Qt::UI_AnimateMenu, Qt::UI_FadeMenu, Qt::UI_AnimateCombo,
                              Qt::UI_AnimateTooltip, Qt::UI_FadeTooltip})
        QApplication::setEffectEnabled(effect, false);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    LookTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LookTest.moc"
