#include "app/ApplicationWindows.h"
#include "app/Velmora.h"
#include "dialogs/AboutBox.h"
#include "dialogs/AboutBox1.h"
#include "dialogs/AboutBox2.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

using namespace Qt::StringLiterals;

// Every font the program sets, from a design or its own constants, names a family that is
// installed: the designed families are missing here, and are asked for as their stand-ins,
// Liberation Sans and Liberation Serif. Qt would otherwise have fontconfig sort every font
// by likeness to the missing family before it took the stand-in.
class FontFamiliesTest : public QObject {
    Q_OBJECT

private slots:
    void everyWindowAsksForInstalledFamilies_data();
    void everyWindowAsksForInstalledFamilies();
    void cleanup() { destroyApplicationWindows(); }
};

void FontFamiliesTest::everyWindowAsksForInstalledFamilies_data() {
    QTest::addColumn<bool>("atOnce");
    QTest::newRow("program's order") << false;
    QTest::newRow("all at once") << true;
}

void FontFamiliesTest::everyWindowAsksForInstalledFamilies() {
    QFETCH(bool, atOnce);
    if (QFontDatabase::hasFamily(u"MS Sans Serif"_s) ||
        QFontDatabase::hasFamily(u"Times New Roman"_s))
        QSKIP("a designed family is installed");
    if (atOnce)
        createApplicationWindows();
    else
        startApplicationWindows();
    QVERIFY(QTest::qWaitForWindowExposed(Velmora));
    QVERIFY(Velmora->isComplete() && AboutBox && AboutBox1 && AboutBox2);

    // What the desktop gives: the program sets no font on these.
    const QString desktopFamily = QApplication::font().family();
    QSet<QString> asked;
    for (QWidget* window : QList<QWidget*>{Velmora, AboutBox, AboutBox1, AboutBox2}) {
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* widget : widgets) {
            // Menus take their font when first polished.
            widget->ensurePolished();
            const QString family = widget->font().family();
            if (family == desktopFamily) continue;
            const QString name = window->objectName() + u' ' +
                                 QString::fromLatin1(widget->metaObject()->className()) + u' ' +
                                 widget->objectName() + u": "_s + family;
            QVERIFY2(QFontDatabase::hasFamily(family), qPrintable(name));
            QCOMPARE(QFontInfo(widget->font()).family(), family);
            asked << family;
        }
    }
    QStringList families(asked.cbegin(), asked.cend());
    families.sort();
    QCOMPARE(families, (QStringList{u"Liberation Sans"_s, u"Liberation Serif"_s}));
}

QTEST_MAIN(FontFamiliesTest)
#include "FontFamiliesTest.moc"
