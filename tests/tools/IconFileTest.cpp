// The .ico the Windows program's icon is made of, read back by Qt's own icon reader: every
// size, every pixel where it was drawn, the header's sizes as Windows reads them.
#include "IconFile.h"

#include <QBuffer>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

namespace {

// A picture no row or channel mix-up survives: a clear top row, one opaque red, green and
// blue pixel, a four-fifths clear one (whose channels survive the reader's premultiplying),
// the rest opaque grey.
QImage fixture(int side) {
    QImage picture(side, side, QImage::Format_ARGB32);
    picture.fill(qRgba(128, 128, 128, 255));
    for (int x = 0; x < side; ++x)
        picture.setPixel(x, 0, qRgba(0, 0, 0, 0));
    picture.setPixel(1, 1, qRgba(255, 0, 0, 255));
    picture.setPixel(side - 1, side - 1, qRgba(0, 255, 0, 255));
    picture.setPixel(0, side - 1, qRgba(0, 0, 255, 255));
    picture.setPixel(2, 1, qRgba(200, 100, 50, 51));
    return picture;
}

quint8 byteAt(const QByteArray& file, int offset) {
    return quint8(file.at(offset));
}

} // namespace

class IconFileTest : public QObject {
    Q_OBJECT

private slots:
    void everySizeReadsBackPixelForPixel_data() {
        QTest::addColumn<int>("side");
        QTest::newRow("16, bitmap") << 16;
        QTest::newRow("33, bitmap with a mask row of two words") << 33;
        QTest::newRow("48, bitmap") << 48;
        QTest::newRow("256, PNG") << 256;
    }
    void everySizeReadsBackPixelForPixel() {
        QFETCH(int, side);
        QByteArray file = iconFile({fixture(side)});
        QBuffer buffer(&file);
        QImageReader reader(&buffer, "ico");
        const QImage read = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!read.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(read.size(), QSize(side, side));
        QCOMPARE(read.pixel(0, 0), qRgba(0, 0, 0, 0));
        QCOMPARE(read.pixel(1, 1), qRgba(255, 0, 0, 255));
        QCOMPARE(read.pixel(side - 1, side - 1), qRgba(0, 255, 0, 255));
        QCOMPARE(read.pixel(0, side - 1), qRgba(0, 0, 255, 255));
        QCOMPARE(read.pixel(2, 1), qRgba(200, 100, 50, 51));
        QCOMPARE(read.pixel(side / 2, side / 2), qRgba(128, 128, 128, 255));
    }

    // The directory Windows reads: the count, each entry's size (0 for 256) and depth, and
    // the images where the entries say, in the order given.
    void directoryNamesEachPicture() {
        const QByteArray file = iconFile({fixture(16), fixture(32), fixture(48), fixture(256)});
        QCOMPARE(byteAt(file, 2), quint8(1)); // an icon, not a cursor
        QCOMPARE(byteAt(file, 4), quint8(4));
        const int widths[] = {16, 32, 48, 0};
        for (int i = 0; i < 4; ++i) {
            const int entry = 6 + 16 * i;
            QCOMPARE(byteAt(file, entry), quint8(widths[i]));
            QCOMPARE(byteAt(file, entry + 1), quint8(widths[i]));
            QCOMPARE(byteAt(file, entry + 6), quint8(32)); // bits per pixel
        }
        const int pngOffset = qFromLittleEndian<qint32>(file.constData() + 6 + 16 * 3 + 12);
        QCOMPARE(file.mid(pngOffset, 8), QByteArray("\x89PNG\r\n\x1a\n"));

        QByteArray copy = file;
        QBuffer buffer(&copy);
        QImageReader reader(&buffer, "ico");
        QCOMPARE(reader.imageCount(), 4);
        QList<int> sides;
        do
            sides.append(reader.read().width());
        while (reader.jumpToNextImage());
        QCOMPARE(sides, QList<int>({16, 32, 48, 256}));
    }

    void refusesWhatAnIconCannotHold() {
        QCOMPARE(iconFile({fixture(16), QImage(300, 300, QImage::Format_ARGB32)}), QByteArray());
        QCOMPARE(iconFile({QImage(32, 16, QImage::Format_ARGB32)}), QByteArray());
        QCOMPARE(iconFile({QImage()}), QByteArray());
    }
};

QTEST_GUILESS_MAIN(IconFileTest)
#include "IconFileTest.moc"
