#include "look/DesignLook.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

using namespace Qt::StringLiterals;

// The looks a design declares as dynamic properties: every one the designs use is known and
// of its type, and one that is not is reported rather than quietly dropped.
class DesignLookTest : public QObject {
    Q_OBJECT

private slots:
    void designsDeclareKnownProperties_data();
    void designsDeclareKnownProperties();
    void declarationsAreCheckedWhenApplied_data();
    void declarationsAreCheckedWhenApplied();
};

namespace {

// Each declared property by name, with the element a .ui file writes its value as.
const QMap<QString, QString> KnownDeclarations{
    {u"fontPixels"_s, u"number"_s},
    {u"textColor"_s, u"color"_s},
    {u"baseColor"_s, u"color"_s},
    {u"autoSize"_s, u"bool"_s},
};

// "Widget: property (type), line N" for every declared property of the design that is not
// a known one of its type.
QStringList strayDeclarations(QFile& design) {
    QStringList strays;
    QXmlStreamReader xml(&design);
    QStringList widgets;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"widget") widgets.removeLast();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"widget") widgets << xml.attributes().value("name"_L1).toString();
        if (xml.name() != u"property" || xml.attributes().value("stdset"_L1) != u"0") continue;
        const QString name = xml.attributes().value("name"_L1).toString();
        const qint64 line = xml.lineNumber();
        xml.readNextStartElement();
        const QString type = xml.name().toString();
        if (KnownDeclarations.value(name) != type)
            strays << u"%1: %2 (%3), line %4"_s.arg(widgets.value(widgets.size() - 1), name, type)
                          .arg(line);
    }
    if (xml.hasError()) strays << u"unreadable: "_s + xml.errorString();
    return strays;
}

} // namespace

void DesignLookTest::designsDeclareKnownProperties_data() {
    QTest::addColumn<QString>("path");
    const QDir designs(QStringLiteral(DESIGNS_DIR));
    const QStringList files = designs.entryList({u"*.ui"_s}, QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << designs.filePath(file);
}

void DesignLookTest::designsDeclareKnownProperties() {
    QFETCH(QString, path);
    QFile design(path);
    QVERIFY2(design.open(QIODevice::ReadOnly), qPrintable(path));
    const QStringList strays = strayDeclarations(design);
    QVERIFY2(strays.isEmpty(), qPrintable(strays.join(u"; ")));
}

void DesignLookTest::declarationsAreCheckedWhenApplied_data() {
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QColor>("text");

    const QColor black(Qt::black);
    const QColor red(Qt::red);
    QTest::newRow("fontPixels 13") << "fontPixels"_ba << QVariant(13) << QString() << 13 << black;
    QTest::newRow("textColor red") << "textColor"_ba << QVariant(red) << QString() << 9 << red;
    QTest::newRow("fontPixel 13") << "fontPixel"_ba << QVariant(13)
                                  << u"Caption: unknown declared property \"fontPixel\""_s << 9
                                  << black;
    QTest::newRow("textcolor red")
        << "textcolor"_ba << QVariant(red) << u"Caption: unknown declared property \"textcolor\""_s
        << 9 << black;
    QTest::newRow("fontPixels \"13\"")
        << "fontPixels"_ba << QVariant(u"13"_s)
        << u"Caption: declared property \"fontPixels\" is QString, not int"_s << 9 << black;
    QTest::newRow("textColor \"red\"")
        << "textColor"_ba << QVariant(u"red"_s)
        << u"Caption: declared property \"textColor\" is QString, not QColor"_s << 9 << black;
    QTest::newRow("autoSize 1") << "autoSize"_ba << QVariant(1)
                                << u"Caption: declared property \"autoSize\" is int, not bool"_s
                                << 9 << black;
}

void DesignLookTest::declarationsAreCheckedWhenApplied() {
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QString, warning);
    QFETCH(int, pixels);
    QFETCH(QColor, text);

    QWidget window;
    window.setFont(DesignLook::pixelFont(u"DejaVu Sans"_s, 9));
    window.setPalette(QPalette(Qt::black, Qt::white));
    auto* caption = new QLabel(u"Caption"_s, &window);
    caption->setObjectName(u"Caption"_s);
    caption->setProperty(property.constData(), value);

    if (warning.isEmpty())
        QTest::failOnWarning(QRegularExpression(u".*"_s));
    else
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    DesignLook::applyDeclaredLook(window);
    QCOMPARE(caption->font().pixelSize(), pixels);
    QCOMPARE(caption->palette().color(QPalette::WindowText), text);
}

QTEST_MAIN(DesignLookTest)
#include "DesignLookTest.moc"
