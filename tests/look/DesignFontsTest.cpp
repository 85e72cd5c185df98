#include "look/DesignFonts.h"

#include "look/FontStandIns.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QWidget>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Tells of each font change it is given, by the family it then has.
class FontWatcher : public QWidget {
public:
    using QWidget::QWidget;
    QStringList changes;

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange) changes << font().family();
        QWidget::changeEvent(event);
    }
};

} // namespace

// The family the program asks for where a design names one, and the point at which a widget
// given a designed font is told of it.
class DesignFontsTest : public QObject {
    Q_OBJECT

private slots:
    void familyToAsk_data();
    void familyToAsk();
    void widgetsOnlyHearOfTheStandIn_data();
    void widgetsOnlyHearOfTheStandIn();
};

void DesignFontsTest::familyToAsk_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("asked");
    QTest::newRow("sans installed")
        << u"MS Sans Serif"_s << QStringList{u"MS Sans Serif"_s, u"Liberation Sans"_s}
        << u"MS Sans Serif"_s;
    QTest::newRow("sans missing, stand-in installed")
        << u"MS Sans Serif"_s << QStringList{u"DejaVu Sans"_s, u"Liberation Sans"_s}
        << u"Liberation Sans"_s;
    QTest::newRow("sans and its stand-in missing")
        << u"MS Sans Serif"_s
        << QStringList{u"DejaVu Sans"_s, u"Liberation Sans Narrow"_s, u"Liberation Serif"_s}
        << u"MS Sans Serif"_s;
    QTest::newRow("serif installed")
        << u"Times New Roman"_s << QStringList{u"Times New Roman"_s} << u"Times New Roman"_s;
    QTest::newRow("serif missing, stand-in installed")
        << u"Times New Roman"_s << QStringList{u"Liberation Serif"_s, u"Liberation Sans"_s}
        << u"Liberation Serif"_s;
    QTest::newRow("serif and its stand-in missing")
        << u"Times New Roman"_s << QStringList{u"Liberation Sans"_s} << u"Times New Roman"_s;
    QTest::newRow("nothing installed")
        << u"Times New Roman"_s << QStringList{} << u"Times New Roman"_s;
    QTest::newRow("installed from two foundries")
        << u"Times New Roman"_s
        << QStringList{u"Times New Roman [Monotype]"_s, u"Times New Roman [UKWN]"_s,
                       u"Liberation Serif"_s}
        << u"Times New Roman"_s;
    QTest::newRow("stand-in from two foundries")
        << u"MS Sans Serif"_s
        << QStringList{u"Liberation Sans [1ASC]"_s, u"Liberation Sans [UKWN]"_s}
        << u"Liberation Sans"_s;
    QTest::newRow("listed in other letter case")
        << u"MS Sans Serif"_s << QStringList{u"ms sans serif"_s, u"Liberation Sans"_s}
        << u"MS Sans Serif"_s;
    QTest::newRow("not a designed family")
        << u"DejaVu Sans"_s << QStringList{u"Liberation Sans"_s} << u"DejaVu Sans"_s;
    QTest::newRow("no family") << QString() << QStringList{u"Liberation Sans"_s} << QString();
}

void DesignFontsTest::familyToAsk() {
    QFETCH(QString, family);
    QFETCH(QStringList, installed);
    QFETCH(QString, asked);
    QCOMPARE(DesignFonts::familyToAsk(family, installed), asked);
}

void DesignFontsTest::widgetsOnlyHearOfTheStandIn_data() {
    QTest::addColumn<QString>("designed");
    QTest::addColumn<QString>("standIn");
    QTest::newRow("sans") << u"MS Sans Serif"_s << u"Liberation Sans"_s;
    QTest::newRow("serif") << u"Times New Roman"_s << u"Liberation Serif"_s;
}

// A form sets the designed family on a window before it makes the window's controls, and a
// control lays out its text as soon as it is told of a font.
void DesignFontsTest::widgetsOnlyHearOfTheStandIn() {
    QFETCH(QString, designed);
    QFETCH(QString, standIn);
    if (QFontDatabase::hasFamily(designed) || !QFontDatabase::hasFamily(standIn))
        QSKIP("needs the designed family missing and its stand-in installed");

    FontWatcher window;
    FontWatcher* control = nullptr;
    {
        const TFontStandIns standIns;
        QFont font(designed);
        font.setPixelSize(11);
        font.setUnderline(true);
        window.setFont(font);
        control = new FontWatcher(&window);
    }
    QCOMPARE(window.changes, QStringList{standIn});
    QCOMPARE(window.font().pixelSize(), 11);
    QVERIFY(window.font().underline());
    QCOMPARE(control->font().family(), standIn);
    QCOMPARE(QFontInfo(control->font()).family(), standIn);

    // Only while building: afterwards a font is taken as it is given.
    window.setFont(QFont(designed));
    QCOMPARE(window.font().family(), designed);
}

QTEST_MAIN(DesignFontsTest)
#include "DesignFontsTest.moc"
