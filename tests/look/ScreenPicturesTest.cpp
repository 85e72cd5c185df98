#include "look/ScreenPictures.h"

#include "support/TwoScreens.h"

#include <QLabel>
#include <QTest>
#include <memory>

// Pictures at each screen's resolution, on a desktop of two screens: one at 1x, one at 2x
// (two-screens.json, given to the offscreen platform by ctest). The link's hand on the same
// desktop is UrlLabelScreensTest's.
class ScreenPicturesTest : public QObject {
    Q_OBJECT

private:
    static constexpr QSize LogoSize{175, 76};

    std::unique_ptr<QWidget> window;
    QLabel* logo = nullptr;

private slots:
    void initTestCase() { compareTwoScreens(); }

    // A window built as the designs build theirs: the logo at 1x, then kept sharp.
    void init() {
        window = std::make_unique<QWidget>();
        window->resize(400, 200);
        logo = new QLabel(window.get());
        logo->setGeometry(8, 8, 177, 81);
        logo->setPixmap(QPixmap(ScreenPictures::Logo + QStringLiteral(".png")));
        ScreenPictures::keepSharp(*logo, ScreenPictures::Logo);
    }

    void cleanup() { window.reset(); }

    // The picture for each ratio, in device pixels: rendered for the ratios of desktops'
    // scales, resampled from the 2x one for the others.
    void pictureForTheRatio_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("1x, the design's") << 1.0 << QSize(175, 76);
        QTest::newRow("1.25x, rendered") << 1.25 << QSize(219, 95);
        QTest::newRow("1.5x, rendered") << 1.5 << QSize(263, 114);
        QTest::newRow("1.75x, rendered") << 1.75 << QSize(307, 133);
        QTest::newRow("2x, rendered") << 2.0 << QSize(350, 152);
        QTest::newRow("1.1x, resampled") << 1.1 << QSize(193, 84);
        QTest::newRow("3x, resampled") << 3.0 << QSize(525, 228);
    }
    void pictureForTheRatio() {
        QFETCH(qreal, ratio);
        QFETCH(QSize, pixels);
        const QPixmap picture = ScreenPictures::picture(ScreenPictures::Logo, ratio);
        QCOMPARE(picture.size(), pixels);
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QCOMPARE(picture.deviceIndependentSize().toSize(), LogoSize);
    }

    // Shown on one screen, then moved to the other: the logo's picture follows the ratio of
    // the screen the window is on.
    void followTheWindowsScreen_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QSize>("logoPixels");
        QTest::newRow("staying at 1x") << "plain"
                                       << "plain" << QSize(175, 76);
        QTest::newRow("from 1x to 2x") << "plain"
                                       << "dense" << QSize(350, 152);
        QTest::newRow("staying at 2x") << "dense"
                                       << "dense" << QSize(350, 152);
        QTest::newRow("from 2x to 1x") << "dense"
                                       << "plain" << QSize(175, 76);
    }
    void followTheWindowsScreen() {
        QFETCH(QString, first);
        QFETCH(QString, then);
        QFETCH(QSize, logoPixels);
        showOnScreen(*window, first);
        moveToScreen(*window, then);
        QCOMPARE(logo->pixmap().size(), logoPixels);
        QCOMPARE(logo->pixmap().deviceIndependentSize().toSize(), LogoSize);
    }
};

QTEST_MAIN(ScreenPicturesTest)
#include "ScreenPicturesTest.moc"
