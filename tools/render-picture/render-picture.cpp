// Renders an SVG picture to a PNG at build time: the pictures the program shows at start-up,
// so it decodes small bitmaps instead of loading the SVG module, and the desktop icons.
// Usage: render-picture <picture.svg> <picture.png> [<size> | <ratio>x]
// Without a size the picture keeps its own (its width and height); with one it is square.
// With a ratio ("1.5x", "2x") it is drawn that many times as large, for screens of that
// device pixel ratio; its last column and row take what falls on them of a fractional size.
// The pixels at the picture's own size are those of Qt's SVG image reader, which the program
// used to draw them with.
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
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

} // namespace

int main(int argc, char* argv[]) {
    // A GUI application finds the SVG image plugin and the fonts of a picture's texts (the
    // diagram's); it needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <picture.svg> <picture.png> [<size> | <ratio>x]\n",
                     argv[0]);
        return 2;
    }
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
    } else {
        QImageReader reader(QString::fromLocal8Bit(argv[1]), "svg");
        if (!scale.isEmpty()) {
            const int size = scale.toInt();
            if (size <= 0) {
                std::fprintf(stderr, "%s: bad size %s\n", argv[0], argv[3]);
                return 2;
            }
            reader.setScaledSize(QSize(size, size));
        }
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
