#include "app/ApplicationWindows.h"
#include "dialogs/AboutBox1.h"
#include "dialogs/DialogTestSupport.h"
#include "look/ScreenCursors.h"
#include "support/NamedChild.h"
#include "support/RunningProgram.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>

// The pictures at the screen's resolution. The device pixel ratio is the whole process's
// (QT_SCALE_FACTOR): ctest runs this suite once a ratio, at 1, 1.25, 1.5, 1.75 and 2.
class HighDensityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void logoMatchesItsDrawingAtTheRatio_data();
    void logoMatchesItsDrawingAtTheRatio();
    void logoKeepsItsDesignedPlace_data();
    void logoKeepsItsDesignedPlace();
    void windowIconHasImagesForTheRatio();
    void handCursorKeepsItsDesignedSize();
};

namespace {

const QString PicturesFolder = QStringLiteral(PICTURES_DIR);
// The logo's designed size in logical pixels, and its box on the sheets and in the dialog.
constexpr QSize LogoSize(175, 76);
// The hand cursor's designed size and hot spot (the fingertip), in logical pixels.
constexpr int HandSize = 32;
constexpr QPoint HandHotSpot(5, 0);

// Largest and mean difference of the colour channels, in levels of 255.
struct Difference {
    int largest = 0;
    double mean = 0;
};

// The logo drawn straight from its SVG at the ratio, on the white of the sheets.
QImage logoDrawnAt(qreal ratio) {
    QSvgRenderer svg(PicturesFolder + QStringLiteral("/logo.svg"));
    const QSize pixels(std::ceil(LogoSize.width() * ratio), std::ceil(LogoSize.height() * ratio));
    QImage image(pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    svg.render(&painter, QRectF(QPointF(0, 0), LogoSize));
    return image;
}

Difference difference(const QImage& shown, const QImage& drawn) {
    Difference result;
    qint64 total = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = drawn.pixel(x, y);
            for (const int d : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b)}) {
                result.largest = std::max(result.largest, std::abs(d));
                total += std::abs(d);
            }
        }
    result.mean = double(total) / (3.0 * drawn.width() * drawn.height());
    return result;
}

QString ratioName() {
    return QStringLiteral("%1x").arg(qApp->devicePixelRatio());
}

// The logos: the three sheets' and the Contact Information dialog's.
void addLogoRows() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("logo");
    const auto row = [](const char* where, const char* sheet, const char* logo) {
        QTest::addRow("%s at %s", where, qPrintable(ratioName()))
            << QString::fromLatin1(sheet) << QString::fromLatin1(logo);
    };
    row("Cylinder Bore Size sheet", "BoreSheet", "Image1");
    row("Cylinder Force sheet", "ForceSheet", "Image2");
    row("Valve Cv Rating sheet", "CvSheet", "Image3");
    row("Contact Information dialog", "", "Image1");
}

// Runs `look` on the logo as the user sees it: its sheet shown, or the dialog open.
void withLogoShown(const RunningProgram& program, const QString& sheet, const QString& logo,
                   const std::function<void(QLabel&)>& look) {
    if (sheet.isEmpty()) {
        showModallyAnd(*AboutBox1, [&] {
            look(*namedChild<QLabel>(*AboutBox1, qPrintable(logo)));
            AboutBox1->accept();
        });
        return;
    }
    auto* page = program.control(sheet);
    program.reveal(page);
    look(*namedChild<QLabel>(*page, qPrintable(logo)));
}

} // namespace

void HighDensityTest::initTestCase() {
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    QCOMPARE(qApp->devicePixelRatio(), factor.isEmpty() ? 1.0 : factor.toDouble());
}

// Grabbed from the window, the logo is the SVG drawn at the screen's resolution: not a
// smaller image scaled up. Both sides are on white; tolerance: no channel off by more than
// 2 levels of 255, and a mean of at most 0.1 (a 1x image scaled to 2x is off by 5.6 on
// average, and by far more at the edges).
void HighDensityTest::logoMatchesItsDrawingAtTheRatio_data() {
    addLogoRows();
}
void HighDensityTest::logoMatchesItsDrawingAtTheRatio() {
    QFETCH(QString, sheet);
    QFETCH(QString, logo);
    const qreal ratio = qApp->devicePixelRatio();
    const QImage drawn = logoDrawnAt(ratio);
    RunningProgram program;
    withLogoShown(program, sheet, logo, [&](QLabel& label) {
        const QImage shown = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.devicePixelRatio(), ratio);
        QVERIFY(shown.width() >= drawn.width() && shown.height() >= drawn.height());
        const Difference off = difference(shown, drawn);
        qInfo("largest difference %d, mean %.2f", off.largest, off.mean);
        QVERIFY2(off.largest <= 2 && off.mean <= 0.1,
                 qPrintable(QStringLiteral("largest %1, mean %2").arg(off.largest).arg(off.mean)));
    });
}

// Whatever the ratio, the logo keeps its logical size and is drawn unscaled from the top-left
// corner of its box.
void HighDensityTest::logoKeepsItsDesignedPlace_data() {
    addLogoRows();
}
void HighDensityTest::logoKeepsItsDesignedPlace() {
    QFETCH(QString, sheet);
    QFETCH(QString, logo);
    RunningProgram program;
    withLogoShown(program, sheet, logo, [&](QLabel& label) {
        const QPixmap picture = label.pixmap();
        QCOMPARE((picture.deviceIndependentSize() - QSizeF(LogoSize)).toSize(), QSize(0, 0));
        QVERIFY(!label.hasScaledContents());
        QCOMPARE(label.alignment() & (Qt::AlignLeft | Qt::AlignTop), Qt::AlignLeft | Qt::AlignTop);
    });
}

// Above 1x the window icon also holds its "@2x" images, up to the 128 pixels X asks for at
// 2x (Qt takes them for every ratio above 1); at 1x only its four own sizes are read.
void HighDensityTest::windowIconHasImagesForTheRatio() {
    RunningProgram program;
    const QIcon icon = QApplication::windowIcon();
    QList<int> sizes;
    for (const QSize size : icon.availableSizes())
        if (!sizes.contains(size.width())) sizes.append(size.width());
    std::sort(sizes.begin(), sizes.end());
    if (qApp->devicePixelRatio() > 1)
        QCOMPARE(sizes, QList<int>({16, 32, 48, 64, 96, 128}));
    else
        QCOMPARE(sizes, QList<int>({16, 32, 48, 64}));
}

// The hand is its designed 32 logical pixels at every ratio, and its hot spot, given in the
// cursor image's own pixels as X takes it, is on the tip of the finger: the top row, and a
// pixel of the hand.
void HighDensityTest::handCursorKeepsItsDesignedSize() {
    RunningProgram program;
    const qreal ratio = qApp->devicePixelRatio();
    auto* link = program.control(QStringLiteral("UrlLabel1"));
    const QCursor cursor = link->cursor();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    const QImage hand = cursor.pixmap().toImage();
    QCOMPARE(hand.size(), QSize(qRound(HandSize * ratio), qRound(HandSize * ratio)));
    QCOMPARE(cursor.hotSpot(), QPoint(qRound(HandHotSpot.x() * ratio), HandHotSpot.y()));
    QCOMPARE(qAlpha(hand.pixel(cursor.hotSpot())), 255);
    const QCursor registered = ScreenCursors::cursor(ScreenCursors::Hand);
    QCOMPARE(registered.pixmap().size(), hand.size());
    QCOMPARE(registered.hotSpot(), cursor.hotSpot());
}

QTEST_MAIN(HighDensityTest)
#include "HighDensityTest.moc"
