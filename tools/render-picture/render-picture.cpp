// Renders an SVG picture to a PNG at build time: the pictures the program shows at start-up,
// so it decodes small bitmaps instead of loading the SVG module, and the desktop icons.
// Usage: render-picture <picture.svg> <picture.png> [<size>]
// Without a size the picture keeps its own (its width and height); with one it is square.
// The pixels are those of Qt's SVG image reader, which the program used to draw them with.
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv); // finds the SVG image plugin
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <picture.svg> <picture.png> [<size>]\n", argv[0]);
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]), "svg");
    if (argc == 4) {
        const int size = QString::fromLocal8Bit(argv[3]).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "%s: bad size %s\n", argv[0], argv[3]);
            return 2;
        }
        reader.setScaledSize(QSize(size, size));
    }
    const QImage picture = reader.read();
    if (picture.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s: %s\n", argv[0], argv[1],
                     qPrintable(reader.errorString()));
        return 1;
    }
    if (!picture.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
