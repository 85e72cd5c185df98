#include "app/ViewHooks.h"

#include "support/InLocale.h"
#include "support/ModalCatcher.h"
#include "support/RunningProgram.h"

#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

// What the window tells its hooks, through which the program's accessibility hears of it:
// every result it shows and every message box before it opens.
class ViewHooksTest : public QObject {
    Q_OBJECT

private slots:
    void init() { program = startWithAPoint(); }
    void cleanup() { endWithTheUsersLocale(program); }

    void everyResultShownIsTold_data();
    void everyResultShownIsTold();
    void messageBoxesAreToldBeforeTheyOpen_data();
    void messageBoxesAreToldBeforeTheyOpen();

private:
    std::unique_ptr<RunningProgram> program;
};

namespace {

// Listens to the window's hooks in front of whoever listened before, and passes each on.
class HookListener {
public:
    HookListener() : m_hooks(Velmora->hooks()), m_before(m_hooks) {
        QVERIFY(m_before.resultShown);
        QVERIFY(m_before.messageBoxOpening);
        m_hooks.resultShown = [this](QLineEdit& field) {
            told << field.objectName() + u'=' + field.text();
            m_before.resultShown(field);
        };
        m_hooks.messageBoxOpening = [this] {
            told << (QApplication::activeModalWidget() ? u"box, under a box"_s : u"box"_s);
            m_before.messageBoxOpening();
        };
    }
    ~HookListener() { m_hooks = m_before; }
    HookListener(const HookListener&) = delete;
    HookListener& operator=(const HookListener&) = delete;

    QStringList told;

private:
    TViewHooks& m_hooks;
    TViewHooks m_before;
};

} // namespace

void ViewHooksTest::everyResultShownIsTold_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("bore, point") << false << "BoreButton"
                                 << QStringList{u"AreaText=2.5"_s, u"BoreInchText=1.78"_s,
                                                u"BoreMMText=45"_s};
    QTest::newRow("bore, comma") << true << "BoreButton"
                                 << QStringList{u"AreaText=2,5"_s, u"BoreInchText=1,78"_s,
                                                u"BoreMMText=45"_s};
    QTest::newRow("force, comma") << true << "ForceButton"
                                  << QStringList{u"PushForce=188,4"_s, u"PullForce=170"_s};
    QTest::newRow("Cv, point") << false << "CvButton"
                               << QStringList{u"VolumeText=3.14"_s, u"CfmText=0.62"_s,
                                              u"UserDropText=0.034"_s};
    QTest::newRow("reset, comma") << true << "Reset" << QStringList{u"CumCfmText=0"_s};
}

// Each calculation tells every field it writes, in order; made again with the same entries it
// writes the same texts and tells them all again.
void ViewHooksTest::everyResultShownIsTold() {
    QFETCH(bool, comma);
    QFETCH(QString, button);
    QFETCH(QStringList, told);
    InLocale locale(program, localeOf(comma));
    ModalCatcher boxes;
    HookListener listener;
    program->click(button);
    QCOMPARE(listener.told, told);
    program->click(button);
    QCOMPARE(listener.told, told + told);
    QVERIFY(boxes.boxes().isEmpty());
}

void ViewHooksTest::messageBoxesAreToldBeforeTheyOpen_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("told");
    // A pressure outside the table: the information box, after the volume.
    QTest::newRow("information") << "Psi2Text"
                                 << "150"
                                 << "Information" << QStringList{u"VolumeText=3.14"_s, u"box"_s};
    // No number: the information box before any result.
    QTest::newRow("no number") << "TempText"
                               << "warm"
                               << "Information" << QStringList{u"box"_s};
    // A stroke time of 0 divides by zero: the error report, after the volume.
    QTest::newRow("error report") << "TimeText"
                                  << "0"
                                  << "Calculator" << QStringList{u"VolumeText=3.14"_s, u"box"_s};
}

void ViewHooksTest::messageBoxesAreToldBeforeTheyOpen() {
    QFETCH(QString, entry);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(QStringList, told);
    ModalCatcher boxes;
    HookListener listener;
    program->type(entry, text);
    program->click("CvButton");
    QCOMPARE(boxes.boxes().size(), 1);
    QCOMPARE(boxes.boxes().first().caption, caption);
    QCOMPARE(listener.told, told);
}

QTEST_MAIN(ViewHooksTest)
#include "ViewHooksTest.moc"
