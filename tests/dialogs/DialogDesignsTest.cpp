#include "DialogTestSupport.h"
#include "support/NamedChild.h"

#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Stored lines: every line of the text ends in a line break.
QStringList storedLines(const QString& text) {
    if (!text.endsWith(u'\n')) return {};
    QStringList lines = text.split(u'\n');
    lines.removeLast();
    return lines;
}

bool isBlankLine(const QString& line) {
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c.unicode() <= 32; });
}

// Paragraphs as runs of non-empty lines.
QList<QStringList> paragraphs(const QStringList& lines, int from, int to) {
    QList<QStringList> result;
    for (int i = from; i < to; ++i) {
        if (lines[i].isEmpty()) continue;
        if (i == from || lines[i - 1].isEmpty()) result.append(QStringList());
        result.last().append(lines[i]);
    }
    return result;
}

QColor pixelAt(QWidget& widget, QPoint point) {
    return widget.grab().toImage().pixelColor(point);
}

} // namespace

class DialogDesignsTest : public QObject {
    Q_OBJECT

private slots:
    void frame_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("clientSize");
        const auto row = [](const char* which, const char* caption, QSize clientSize) {
            QTest::newRow(which) << QString::fromUtf8(which) << QString::fromUtf8(caption)
                                 << clientSize;
        };
        row("disclaimer", "Disclaimer", {343, 297});
        row("contact", "Contact Information", {349, 287});
        row("contents", "Contents", {450, 368});
    }
    void frame() {
        QFETCH(QString, which);
        QFETCH(QString, caption);
        QFETCH(QSize, clientSize);
        const auto dialog = makeDialog(which);
        QCOMPARE(dialog->windowTitle(), caption);
        QCOMPARE(dialog->size(), clientSize);
        QCOMPARE(dialog->minimumSize(), clientSize);
        QCOMPARE(dialog->maximumSize(), clientSize);
        const Qt::WindowFlags flags = dialog->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));

        auto* ok = namedChild<QPushButton>(*dialog, "OKButton");
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(ok->size(), QSize(75, 25));
        QVERIFY(ok->isDefault());

        dialog->ensurePolished();
        QCOMPARE(pixelAt(*dialog, QPoint(2, 2)), QColor(Qt::white));
        QCOMPARE(dialog->font().pixelSize(), 11);
        // The design's "MS Sans Serif", asked for as its stand-in: it is missing here.
        QCOMPARE(dialog->font().family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(dialog->font()).family(), QStringLiteral("Liberation Sans"));
    }

    void controls_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        // Position in the parent's client area, size, and the font's character height.
        const auto row = [](const char* which, const char* name, const char* parent, QRect geometry,
                            int pixelSize, bool bold) {
            QTest::addRow("%s %s", which, name)
                << QString::fromUtf8(which) << QString::fromUtf8(name) << QString::fromUtf8(parent)
                << geometry << pixelSize << bold;
        };
        row("disclaimer", "OKButton", "AboutBox", {135, 260, 75, 25}, 11, false);
        row("disclaimer", "StaticText1", "AboutBox", {112, 8, 102, 28}, 19, true);
        row("disclaimer", "RichEdit1", "AboutBox", {24, 40, 297, 209}, 11, false);
        row("contact", "Panel1", "AboutBox1", {24, 8, 305, 233}, 11, false);
        row("contact", "Image1", "Panel1", {64, 16, 177, 89}, 11, false);
        row("contact", "RichEdit1", "Panel1", {96, 104, 129, 121}, 13, false);
        row("contact", "OKButton", "AboutBox1", {135, 252, 75, 25}, 11, false);
        row("contents", "Panel1", "AboutBox2", {64, 48, 321, 281}, 11, false);
        row("contents", "Memo1", "Panel1", {16, 8, 289, 257}, 11, false);
        row("contents", "OKButton", "AboutBox2", {175, 340, 75, 25}, 11, false);
        row("contents", "StaticText1", "AboutBox2", {176, 16, 87, 28}, 19, true);
    }
    void controls() {
        QFETCH(QString, which);
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        const auto dialog = makeDialog(which);
        auto* control = namedChild(*dialog, name);
        dialog->ensurePolished();
        control->ensurePolished();
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->font().pixelSize(), pixelSize);
        QCOMPARE(control->font().bold(), bold);
    }

    void titles_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("caption");
        const auto row = [](const char* which, const char* caption) {
            QTest::newRow(which) << QString::fromUtf8(which) << QString::fromUtf8(caption);
        };
        row("disclaimer", "Disclaimer");
        row("contents", "Contents");
    }
    void titles() {
        QFETCH(QString, which);
        QFETCH(QString, caption);
        const auto dialog = makeDialog(which);
        auto* title = namedChild<QLabel>(*dialog, "StaticText1");
        title->ensurePolished();
        QCOMPARE(title->text(), caption);
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QCOMPARE(title->focusPolicy(), Qt::NoFocus);
    }

    void textViews() {
        TAboutBox disclaimer;
        auto* disclaimerText = namedChild<QTextEdit>(disclaimer, "RichEdit1");
        QVERIFY(!disclaimerText->isReadOnly());
        QCOMPARE(disclaimerText->frameShape(), QFrame::NoFrame);
        QCOMPARE(disclaimerText->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(disclaimerText->lineWrapMode(), QTextEdit::WidgetWidth);

        TAboutBox1 contact;
        auto* contactText = namedChild<QTextEdit>(contact, "RichEdit1");
        QVERIFY(contactText->isReadOnly());
        QCOMPARE(contactText->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        contactText->ensurePolished();
        QCOMPARE(contactText->font().family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(QFontInfo(contactText->font()).family(), QStringLiteral("Liberation Serif"));

        TAboutBox2 contents;
        auto* help = namedChild<QPlainTextEdit>(contents, "Memo1");
        QVERIFY(help->isReadOnly());
        QCOMPARE(help->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(help->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(help->frameShape() != QFrame::NoFrame);
    }

    void logoShownUnscaled() {
        TAboutBox1 contact;
        auto* logo = namedChild<QLabel>(contact, "Image1");
        QCOMPARE(logo->pixmap().size(), QSize(175, 76));
        QVERIFY(!logo->hasScaledContents());
        QCOMPARE(logo->alignment() & (Qt::AlignLeft | Qt::AlignTop), Qt::AlignLeft | Qt::AlignTop);
    }

    void disclaimerText() {
        TAboutBox dialog;
        const QStringList lines =
            storedLines(namedChild<QTextEdit>(dialog, "RichEdit1")->toPlainText());
        QCOMPARE(lines.size(), 14);
        for (int i : {8, 9}) {
            QVERIFY2(!lines[i].isEmpty() && lines[i].count(u'\t') == lines[i].size(),
                     qPrintable(u"line %1 should hold only tabs"_s.arg(i + 1)));
        }
        for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13})
            QVERIFY2(!isBlankLine(lines[i]), qPrintable(u"line %1 blank"_s.arg(i + 1)));
        QCOMPARE(lines[12],
                 QStringLiteral("All calculations should be approved and verified by a"));
        QCOMPARE(lines[13], QStringLiteral("Certified Pneumatic Specialist."));
        const QString guide = lines.mid(0, 8).join(u' ');
        for (const char* phrase : {"\"as is\"", "warranty", "merchantability", "Zorvell"})
            QVERIFY2(guide.contains(QLatin1String(phrase)), phrase);
        QVERIFY(
            lines.mid(10, 2).join(u' ').startsWith(QLatin1String("Zorvell reserves the right")));
    }

    void contactText() {
        TAboutBox1 dialog;
        const QStringList lines =
            storedLines(namedChild<QTextEdit>(dialog, "RichEdit1")->toPlainText());
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[0], QStringLiteral("Zorvell"));
        QVERIFY(QRegularExpression(u"^P\\.O\\. Box \\d+$"_s).match(lines[1]).hasMatch());
        for (int i : {2, 3, 4})
            QVERIFY(!isBlankLine(lines[i]));
        QVERIFY(QRegularExpression(u"^Phone: .*555-01\\d\\d$"_s).match(lines[5]).hasMatch());
        QVERIFY(QRegularExpression(u"^Fax: .*555-01\\d\\d$"_s).match(lines[6]).hasMatch());
    }

    void helpText() {
        TAboutBox2 dialog;
        const QStringList lines =
            storedLines(namedChild<QPlainTextEdit>(dialog, "Memo1")->toPlainText());
        QCOMPARE(lines.size(), 98);

        const int force = lines.indexOf(u"Cylinder Force"_s);
        const int cv = lines.indexOf(u"Valve Cv Rating"_s);
        QCOMPARE(lines.first(), QStringLiteral("Cylinder Bore Size"));
        QVERIFY(force > 0 && cv > force);
        // Two empty lines end the first section, one the second; the text ends on a paragraph.
        QVERIFY(lines[force - 1].isEmpty() && lines[force - 2].isEmpty());
        QVERIFY(!lines[force - 3].isEmpty());
        QVERIFY(lines[cv - 1].isEmpty() && !lines[cv - 2].isEmpty());
        QVERIFY(!lines.last().isEmpty());

        struct Section {
            int from, to;
            QStringList terms;
        };
        const QList<Section> sections{
            {0,
             force,
             {u"Air Pressure"_s, u"Force Required"_s, u"Safety Factor"_s, u"Area Required"_s,
              u"Minimum Bore Size"_s}},
            {force,
             cv,
             {u"Air Pressure"_s, u"Cylinder Bore"_s, u"Rod Diameter"_s, u"Push Force"_s,
              u"Pull Force"_s}},
            {cv,
             int(lines.size()),
             {u"Air Pressure"_s, u"Room Temperature"_s, u"Cylinder Bore"_s, u"Stroke Length"_s,
              u"Stroke Time"_s, u"No. of Cylinders"_s, u"Pressure Drop"_s, u"Volume"_s,
              u"Cv Factor"_s, u"Instantaneous Flow"_s, u"Total System SCFM"_s,
              u"CV of Selected Valve"_s}},
        };
        for (const Section& section : sections) {
            QStringList terms;
            for (QStringList paragraph : paragraphs(lines, section.from, section.to)) {
                if (paragraph.first() == QLatin1String("Definitions")) paragraph.removeFirst();
                if (paragraph.isEmpty()) continue;
                const int dash = paragraph.first().indexOf(u" - "_s);
                if (dash < 0) continue; // heading, introduction, "Definitions"
                terms << paragraph.first().left(dash);
                QVERIFY2(paragraph.size() <= 6, qPrintable(paragraph.first()));
            }
            QCOMPARE(terms, section.terms);
        }

        // "Definitions" stands alone in the first section and leads straight into the
        // terms in the third; the second section has none.
        const int firstDefinitions = lines.indexOf(u"Definitions"_s);
        QVERIFY(firstDefinitions > 0 && firstDefinitions < force);
        QVERIFY(lines[firstDefinitions - 1].isEmpty() && lines[firstDefinitions + 1].isEmpty());
        QCOMPARE(lines.indexOf(u"Definitions"_s, force), lines.lastIndexOf(u"Definitions"_s));
        const int lastDefinitions = lines.lastIndexOf(u"Definitions"_s);
        QVERIFY(lastDefinitions > cv);
        QVERIFY(lines[lastDefinitions + 1].startsWith(QLatin1String("Air Pressure - ")));
        QVERIFY(lines[lastDefinitions - 1].isEmpty());

        // The pull force paragraph closes with a note in parentheses.
        QVERIFY(lines[cv - 2].startsWith(u'(') && lines[cv - 2].endsWith(u')'));
        QVERIFY(lines.join(u' ').contains(u"\u201cTotal System SCFM\u201d"_s));
    }
};

QTEST_MAIN(DialogDesignsTest)
#include "DialogDesignsTest.moc"
