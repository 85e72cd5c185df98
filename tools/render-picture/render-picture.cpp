// Renders an SVG picture to a PNG at build time: the pictures the program shows at start-up,
// so it decodes small bitmaps instead of loading the SVG module, and the desktop icons.
// Usage: render-picture <picture.svg> <picture.png> [<size> | <ratio>x]
//        render-picture <picture.svg> <icon.ico> <size>,<size>...
// Without a size the picture keeps its own (its width and height); with one it is square.
// With a ratio ("1.5x", "2x") it is drawn that many times as large, for screens of that
// device pixel ratio; its last column and row take what falls on them of a fractional size.
// The pixels at the picture's own size are those of Qt's SVG image reader, which the program
// used to draw them with. A Windows icon holds the picture drawn at each size listed.
#include "IconFile.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QtMath>
#include <cstdio>

namespace {

// The picture drawn `ratio` times as large, exactly so, whatever the rounding of its size.
QImage renderAtRatio(const char* svgFile, double ratio) {
    QSvgRenderer svg(QString::fromLocal8Bit(svgFile));
    if (!svg.isValid()) return {};
    const QSizeF logical = svg.viewBoxF().size();
    QImage picture(qCeil(logical.width() * ratio), qCeil(logical.height() * ratio),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    picture.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    svg.render(&painter, QRectF(QPointF(0, 0), logical));
    return picture;
}

// The picture drawn square at `size` pixels by Qt's SVG image reader.
QImage renderAtSize(const char* svgFile, int size, QString& error) {
    QImageReader reader(QString::fromLocal8Bit(svgFile), "svg");
    reader.setScaledSize(QSize(size, size));
    QImage picture = reader.read();
    error = reader.errorString();
    return picture;
}

// The .ico of the picture at every size in `sizes` ("16,32,48,256").
int writeIcon(const char* program, const char* svgFile, const char* iconName, const char* sizes) {
    QList<QImage> pictures;
    for (const QString& field : QString::fromLocal8Bit(sizes).split(QLatin1Char(','))) {
        const int size = field.toInt();
        if (size <= 0) {
            std::fprintf(stderr, "%s: bad size %s\n", program, qPrintable(field));
            return 2;
        }
        QString error;
        pictures.append(renderAtSize(svgFile, size, error));
        if (pictures.last().isNull()) {
            std::fprintf(stderr, "%s: cannot read %s: %s\n", program, svgFile, qPrintable(error));
            return 1;
        }
    }
    const QByteArray icon = iconFile(pictures);
    if (icon.isEmpty()) {
        std::fprintf(stderr, "%s: an icon holds square pictures up to 256 pixels\n", program);
        return 2;
    }
    QSaveFile file(QString::fromLocal8Bit(iconName));
    if (!file.open(QIODevice::WriteOnly) || file.write(icon) != icon.size() || !file.commit()) {
        std::fprintf(stderr, "%s: cannot write %s\n", program, iconName);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // A GUI application finds the SVG image plugin and the fonts of a picture's texts (the
    // diagram's); it needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr,
                     "usage: %s <picture.svg> <picture.png> [<size> | <ratio>x]\n"
                     "       %s <picture.svg> <icon.ico> <size>,<size>...\n",
                     argv[0], argv[0]);
        return 2;
    }
    if (argc == 4 && QByteArray(argv[2]).endsWith(".ico"))
        return writeIcon(argv[0], argv[1], argv[2], argv[3]);
    QImage picture;
    QString error;
    const QString scale = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();
    if (scale.endsWith(QLatin1Char('x'))) {
        const double ratio = scale.chopped(1).toDouble();
        if (ratio <= 0) {
            std::fprintf(stderr, "%s: bad ratio %s\n", argv[0], argv[3]);
            return 2;
        }
        picture = renderAtRatio(argv[1], ratio);
        error = QStringLiteral("not a valid SVG picture");
    } else if (!scale.isEmpty()) {
        const int size = scale.toInt();
        if (size <= 0) {
            std::fprintf(stderr, "%s: bad size %s\n", argv[0], argv[3]);
            return 2;
        }
        picture = renderAtSize(argv[1], size, error);
    } else {
        QImageReader reader(QString::fromLocal8Bit(argv[1]), "svg");
        picture = reader.read();
        error = reader.errorString();
    }
    if (picture.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s: %s\n", argv[0], argv[1], qPrintable(error));
        return 1;
    }
    if (!picture.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
