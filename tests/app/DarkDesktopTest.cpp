#include "app/ApplicationWindows.h"
#include "dialogs/AboutBox.h"
#include "dialogs/AboutBox1.h"
#include "dialogs/AboutBox2.h"
#include "support/DarkPalette.h"
#include "support/RunningProgram.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>
#include <cmath>
#include <memory>

// The windows keep their designed light look on a desktop with a dark colour scheme.
class DarkDesktopTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyControlIsReadable();
    void designedColors_data();
    void designedColors();
    void selectionsKeepTheDesktopHighlight();
    void paintedInteriorsAreWhite_data();
    void paintedInteriorsAreWhite();
    void paintedCaptionsAreDark_data();
    void paintedCaptionsAreDark();
    void menusAreLightInOneFont_data();
    void menusAreLightInOneFont();

private:
    // Kept after it is installed, because the selection and menu tests take their expected
    // highlight from it.
    QPalette m_dark;
};

namespace {

const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Navy(0, 0, 128);
const QColor Silver(192, 192, 192);

double luminance(const QColor& color) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

// The order of the arguments does not matter, as the lighter colour is always divided by the
// darker. The 0.05 keeps the divisor above zero: black on white gives 1.05 / 0.05 = 21, and two
// equal colours give 1.
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The window pointers are read at each call, so callers make their RunningProgram first.
QList<QWidget*> programWindows() {
    return {Velmora, AboutBox, AboutBox1, AboutBox2};
}

// An empty name stands for the window itself, which is how the rows with "" are resolved.
QWidget* findControl(const QString& window, const QString& name) {
    QWidget* top = namedWindow(window);
    return name.isEmpty() ? top : namedChild(*top, name);
}

} // namespace

void DarkDesktopTest::initTestCase() {
    m_dark = darkDesktopPalette();
    QApplication::setPalette(m_dark);
}

void DarkDesktopTest::everyControlIsReadable() {
    RunningProgram program;
    for (QWidget* top : programWindows()) {
        // findChildren searches all levels but leaves out the window, which is therefore put in
        // front.
        QList<QWidget*> controls = top->findChildren<QWidget*>();
        controls.prepend(top);
        for (QWidget* control : controls) {
            // A disabled widget would answer with the disabled colours of its palette, which are
            // not held to the limit below.
            if (!control->isEnabled()) continue; // the never-shown sheet
            const QPalette& palette = control->palette();
            // The control's own roles choose the pair to compare, since text and background do not
            // sit under the same palette entries in every kind of widget.
            const QColor text = palette.color(control->foregroundRole());
            const QColor back = palette.color(control->backgroundRole());
            // 4.5 to 1 is the WCAG minimum for normal text. On white, the grey #767676 just passes
            // at about 4.54 and #777777 fails at about 4.48.
            if (contrast(text, back) < 4.5)
                QFAIL(qPrintable(
                    QStringLiteral("%1 in %2: %3 on %4")
                        .arg(control->objectName(), top->objectName(), text.name(), back.name())));
        }
    }
}

void DarkDesktopTest::designedColors_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    const auto row = [](const char* window, const char* control, QColor text, QColor back) {
        QTest::addRow("%s %s", window, control)
            << QString::fromLatin1(window) << QString::fromLatin1(control) << text << back;
    };
    row("Velmora", "", Black, White);
    for (const char* plain :
         {"BoreSheet", "ForceSheet", "CvSheet", "BoreSize", "ForceGroupBox", "Cvrating", "Panel3",
          "ForcePanel", "Panel4", "Label13", "cfmlabel", "ForceInch", "boremm"})
        row("Velmora", plain, Black, White);
    for (const char* entry : {"PsiText", "SafetyText", "RodForceText", "Psi2Text", "PsidCvEdit"})
        row("Velmora", entry, Blue, White);
    for (const char* result :
         {"AreaText", "PushForce", "CfmText", "CumCfmText", "Memo1", "DateTimePicker2"})
        row("Velmora", result, Black, White);
    row("Velmora", "PsidEdit", Black, Silver);
    row("Velmora", "StaticText2", Navy, White);
    row("Velmora", "UrlLabel3", Blue, White);
    row("AboutBox", "", Black, White);
    row("AboutBox", "StaticText1", Navy, White);
    row("AboutBox", "RichEdit1", Black, White);
    row("AboutBox1", "", Black, White);
    row("AboutBox1", "Panel1", Black, White);
    row("AboutBox1", "RichEdit1", Black, White);
    row("AboutBox2", "", Black, White);
    row("AboutBox2", "Memo1", Black, White);
    row("AboutBox2", "StaticText1", Navy, White);
}

void DarkDesktopTest::designedColors() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    RunningProgram program;
    QWidget* widget = findControl(window, control);
    QCOMPARE(widget->palette().color(widget->foregroundRole()), text);
    QCOMPARE(widget->palette().color(widget->backgroundRole()), background);
}

void DarkDesktopTest::selectionsKeepTheDesktopHighlight() {
    RunningProgram program;
    for (const char* name : {"PsiText", "NFPA", "Memo2"}) {
        QWidget* control = program.control(name);
        // Selections are the exception to the light look: their colours must equal the desktop's,
        // not designed ones.
        QCOMPARE(control->palette().color(QPalette::Highlight), m_dark.color(QPalette::Highlight));
        QCOMPARE(control->palette().color(QPalette::HighlightedText),
                 m_dark.color(QPalette::HighlightedText));
    }
}

void DarkDesktopTest::paintedInteriorsAreWhite_data() {
    QTest::addColumn<QString>("control");
    // Points are in the control's own coordinates and must fall where nothing but background is
    // painted. One outside the image yields an invalid colour, which fails the comparison with
    // White.
    QTest::addColumn<QPoint>("point");
    QTest::newRow("bore group box, below the button") << "BoreSize" << QPoint(300, 120);
    QTest::newRow("bore panel") << "Panel3" << QPoint(150, 70);
    QTest::newRow("force group box") << "ForceGroupBox" << QPoint(300, 100);
    QTest::newRow("Cv group box") << "Cvrating" << QPoint(300, 230);
    QTest::newRow("closed NFPA list") << "NFPA" << QPoint(8, 8);
    QTest::newRow("closed ISO list") << "ISO" << QPoint(20, 10);
    QTest::newRow("bore sheet") << "BoreSheet" << QPoint(300, 200);
}

void DarkDesktopTest::paintedInteriorsAreWhite() {
    QFETCH(QString, control);
    QFETCH(QPoint, point);
    RunningProgram program;
    QWidget* widget = program.control(control);
    program.reveal(widget);
    // grab() paints the widget together with its children, so a child covering the point would be
    // sampled instead.
    const QImage image = widget->grab().toImage();
    QCOMPARE(image.pixelColor(point), White);
}

void DarkDesktopTest::paintedCaptionsAreDark_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    for (const char* control :
         {"Label13", "BoreButton", "BoreSize", "ForceMM", "cfmlabel", "Reset"})
        QTest::newRow(control) << "Velmora" << control;
    QTest::newRow("disclaimer OK") << "AboutBox"
                                   << "OKButton";
    QTest::newRow("disclaimer text") << "AboutBox"
                                     << "RichEdit1";
    QTest::newRow("contact text") << "AboutBox1"
                                  << "RichEdit1";
}

// The darkest pixel of a caption is its text, dark enough to read on white.
void DarkDesktopTest::paintedCaptionsAreDark() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    RunningProgram program;
    QWidget* widget = findControl(window, control);
    if (window == QLatin1String("Velmora")) program.reveal(widget);
    const QImage image = widget->grab().toImage();
    // Starts at the luminance of white and can only fall. A caption that painted nothing but white
    // leaves it at 1, a contrast of 1, and fails.
    double darkest = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkest = std::min(darkest, luminance(image.pixelColor(x, y)));
    QVERIFY2(contrast(White, QColor::fromRgbF(darkest, darkest, darkest)) >= 4.5,
             qPrintable(QString::number(darkest)));
}

void DarkDesktopTest::menusAreLightInOneFont_data() {
    // The names lead to a menu in three ways: the control is the menu, is a label with a menu
    // among its children, or is an entry that builds one on request.
    QTest::addColumn<QString>("menu");
    QTest::newRow("menu bar") << "MainMenu1";
    QTest::newRow("File menu") << "File1";
    QTest::newRow("Help menu") << "Help1";
    QTest::newRow("link label's menu") << "UrlLabel2";
    QTest::newRow("entry's menu") << "PsiText";
}

// A menu is a window of its own and takes nothing from the main window: it is given the
// light colours and the menu font itself, "MS Sans Serif" 11 px, asked for as its stand-in
// Liberation Sans where it is missing, as here.
void DarkDesktopTest::menusAreLightInOneFont() {
    QFETCH(QString, menu);
    RunningProgram program;
    QWidget* shown = program.control(menu);
    // Owns the menu an entry creates, which Qt leaves to the caller to delete. Being declared
    // after program, it is destroyed first, while the entry still stands.
    std::unique_ptr<QMenu> made;
    // A label without a menu turns shown into null; the next cast passes null through and QVERIFY
    // stops the test.
    if (auto* link = qobject_cast<QLabel*>(shown)) shown = link->findChild<QMenu*>();
    if (auto* entry = qobject_cast<QLineEdit*>(shown)) {
        made.reset(entry->createStandardContextMenu());
        shown = made.get();
    }
    QVERIFY(shown);
    // The menu is never opened here, so the polishing that normally comes with showing it has to
    // be forced before its palette and font are read.
    shown->ensurePolished();
    QCOMPARE(shown->palette().color(QPalette::Window), White);
    QCOMPARE(shown->palette().color(QPalette::WindowText), Black);
    QCOMPARE(shown->palette().color(QPalette::Highlight), m_dark.color(QPalette::Highlight));
    QCOMPARE(shown->font().family(), QStringLiteral("Liberation Sans"));
    // font() gives the family asked for, QFontInfo the one really used; only both together rule
    // out a silent substitution.
    QCOMPARE(QFontInfo(shown->font()).family(), QStringLiteral("Liberation Sans"));
    // A font sized in points would report -1 here.
    QCOMPARE(shown->font().pixelSize(), 11);

    // Without having been shown, the menu has not been fitted to its entries, so it is given its
    // preferred size before painting.
    shown->resize(shown->sizeHint());
    const QImage image = shown->grab().toImage();
    // Measured from the image, so the point follows the menu's size: 120 by 90 pixels gives (116,
    // 45).
    const QPoint inside(image.width() - 4, image.height() / 2);
    QCOMPARE(image.pixelColor(inside), White);
}

// Creates the QApplication that initTestCase sets the palette on. The moc include is needed
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(DarkDesktopTest)
#include "DarkDesktopTest.moc"
