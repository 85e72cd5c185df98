#include "calc/NumberText.h"
#include "support/ModalCatcher.h"
#include "support/RunningProgram.h"

#include <QMap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QtTest>
#include <functional>
#include <random>

// The main window used at random for thousands of steps: typing any text into any entry,
// clicking every button, switching sheets and units. After each step the window must still
// make sense. SOAK_SEED and SOAK_STEPS change the seed and the steps per separator; a
// failure names the seed and the step, so that it can be run again.
class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void randomUse_data();
    void randomUse();
};

namespace {

const QStringList Entries{"PsiText",      "ForceText",  "SafetyText",  "ForcePsi",  "BoreForce",
                          "RodForceText", "Psi2Text",   "TempText",    "BoreText",  "StrokeText",
                          "TimeText",     "NumCylText", "PSIDropText", "PsidCvEdit"};
const QStringList Results{"AreaText",   "BoreInchText", "BoreMMText",   "PushForce",  "PullForce",
                          "VolumeText", "CfmText",      "UserDropText", "CumCfmText", "PsidEdit"};
const QStringList Pressures{"PsiText", "ForcePsi", "Psi2Text"};
const QStringList Calculations{"BoreButton", "ForceButton", "CvButton", "PsidButton"};
const QStringList FlowTotals{"CumFlow", "Reset"};
const QStringList Units{"ForceInch", "ForceMM", "boreinch", "boremm"};
const QStringList Memos{"Memo1", "Memo2", "Memo3"};

const QString NumericOnly = QStringLiteral("Please enter numeric values only.");
const QString NoFlowYet =
    QStringLiteral("Please enter numeric values only. Zero is not a valid entry.");
const QString NoValveCv =
    QStringLiteral("Please enter numeric values only. The Cv field must have a value.");
const QString PressureOutOfBands =
    QStringLiteral("Please enter an air pressure from 0 to 120 PSI.");

// The entries each calculation reads before any arithmetic that could fail, and the message
// it gives when one of them is no number.
struct Reading {
    QStringList entries;
    QString message;
};
const QMap<QString, Reading> Readings{
    {"BoreButton", {{"PsiText", "ForceText", "SafetyText"}, NumericOnly}},
    {"ForceButton", {{"ForcePsi", "BoreForce", "RodForceText"}, NumericOnly}},
    {"CvButton",
     {{"Psi2Text", "TempText", "BoreText", "StrokeText", "TimeText", "NumCylText"}, NumericOnly}},
    {"PsidButton",
     {{"PsidCvEdit", "Psi2Text", "TempText", "BoreText", "StrokeText", "TimeText", "NumCylText"},
      NoValveCv}},
};
const QStringList FloatingPointReports{
    "Floating point division by zero.",
    "Invalid floating point operation.",
    "Floating point overflow.",
};

// The offscreen platform warns at every message box that it cannot resize to a hint.
QtMessageHandler defaultMessageHandler = nullptr;
void quietMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text == QLatin1String("This plugin does not support propagateSizeHints()")) return;
    defaultMessageHandler(type, context, text);
}

quint64 environmentNumber(const char* name, quint64 fallback) {
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// The text a result field may show: what the display rule writes for the number it reads.
// The pressure drop shows two decimals, or the general form from 1E+18 up.
bool reads(const QString& text) {
    try {
        calc::numberFromText(text.toStdString());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool isDisplayText(const QString& field, const QString& shown) {
    const std::string text = shown.toStdString();
    try {
        if (field == QLatin1String("PsidEdit"))
            return calc::twoDecimalsText(calc::numberFromGeneralText(text)) == text;
        return calc::realText(calc::numberFromText(text)) == text;
    } catch (const std::exception&) {
        return false;
    }
}

// Texts of every sort a user or a paste can put into an entry.
class TextGenerator {
public:
    TextGenerator(std::mt19937_64& random, QString separator)
        : Random(random), Separator(std::move(separator)) {}

    QString next() {
        switch (below(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            return ordinaryNumber();
        case 6:
        case 7:
            return QString::number(below(130));
        case 8:
            return nearRoundingLimit();
        case 9:
            return nearDoubleLimit();
        case 10:
            return pick({"", " ", "-", "+", ".", ",", "0", "-0", "00", "0.0", "0,0"});
        case 11:
            return pick({"abc", "60 psi", "1e3", "1E+15", "1,5E-6", "nan", "inf", "-inf", "0x10",
                         "1,000", "1 000", "--1", "- 1", "1.2.3", "½", "1/2"});
        case 12:
            return nonLatin();
        case 13:
            return veryLong();
        case 14:
            return pick({" ", "  ", "\t", ""}) + ordinaryNumber() + pick({" ", "\t", ""});
        default:
            return mixture();
        }
    }

private:
    std::size_t below(std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(Random);
    }
    QString pick(std::initializer_list<const char*> texts) {
        return QString::fromUtf8(texts.begin()[below(texts.size())]);
    }
    QString digits(std::size_t count) {
        QString out;
        for (std::size_t i = 0; i < count; ++i)
            out += QChar('0' + static_cast<int>(below(10)));
        return out;
    }
    // Now and then the other separator, as a user of the other convention types it.
    QString separator() {
        if (below(10) == 0) return Separator == QLatin1String(".") ? "," : ".";
        return Separator;
    }

    QString ordinaryNumber() {
        QString out = below(8) == 0 ? "-" : "";
        out += QString::number(below(below(4) == 0 ? 100000 : 200));
        if (below(2)) out += separator() + digits(1 + below(4));
        return out;
    }

    // Results whose hundredfold sits at the edge of 32 bits, and their inputs.
    QString nearRoundingLimit() {
        QString text = pick({"21474836.47", "21474836.475", "21474836.48", "21474836.4849",
                             "2147483.647", "2147483.648", "2147483647", "2147483648", "4294967296",
                             "46340.95", "46341", "214748364.7", "0.01", "0.005"});
        if (below(3) == 0) text.prepend('-');
        return text.replace(QLatin1Char('.'), Separator);
    }

    // 1e308-ish typed in plain digits, on both sides of the largest double, and the tiniest.
    QString nearDoubleLimit() {
        switch (below(4)) {
        case 0:
            return "1" + QString(300 + below(10), '0');
        case 1:
            return "17976931348623157" + QString(292, '0');
        case 2:
            return "17976931348623159" + QString(292, '0');
        default:
            return "0" + Separator + QString(300 + below(30), '0') + "1";
        }
    }

    QString nonLatin() {
        return pick({"\u0661\u0662", "\u0663\u066B\u0665", "\uFF11\uFF12", "\u00BD", "\u03A9",
                     "\u65E5\u672C", "\u0416", "\U0001F600", "5\u00A0000",
                     "\u2212"
                     "5",
                     "\u200B7", "\u0660"});
    }

    QString veryLong() {
        const std::size_t length = 1000 + below(40000);
        switch (below(3)) {
        case 0:
            return digits(length);
        case 1:
            return "0" + Separator + digits(length);
        default:
            return QString(static_cast<qsizetype>(length),
                           QChar(static_cast<char16_t>(0x0661 + below(9))));
        }
    }

    QString mixture() {
        static const char* const pieces[] = {"1", "2", "5", "9", "0", ".",      ",",      "-",
                                             "+", " ", "e", "E", "x", "\u066B", "\u0661", "\u00E9"};
        QString out;
        for (std::size_t i = 1 + below(12); i > 0; --i)
            out += QString::fromUtf8(pieces[below(std::size(pieces))]);
        return out;
    }

    std::mt19937_64& Random;
    QString Separator;
};

// One run of the window: the actions a user takes, with the checks after each.
class Soak {
public:
    Soak(quint64 seed, const QString& separator)
        : Seed(seed), Random(seed), Texts(Random, separator) {}

    void run(quint64 steps) {
        writeNotes();
        for (Step = 1; Step <= steps && Failures.size() < 20; ++Step)
            step();
        for (int memo = 0; memo < Memos.size(); ++memo)
            if (control<QPlainTextEdit>(Memos[memo])->toPlainText() != Notes[memo])
                fail(Memos[memo] + " lost the notes typed at the start");
    }

    QStringList Failures;
    QMap<QString, int> Actions;
    QMap<QString, int> BoxesSeen;
    quint64 Step = 0;

private:
    template <typename Control = QWidget> Control* control(const QString& name) const {
        return Program.control<Control>(name);
    }
    QTabWidget* pages() const { return control<QTabWidget>("PageControl1"); }
    std::size_t below(std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(Random);
    }
    template <typename T> const T& pickFrom(const QList<T>& list) {
        return list[static_cast<qsizetype>(below(static_cast<std::size_t>(list.size())))];
    }

    void fail(const QString& what) {
        Failures << QStringLiteral("seed %1, step %2: %3").arg(Seed).arg(Step).arg(what);
    }

    QStringList textsOf(const QStringList& names) const {
        QStringList texts;
        for (const QString& name : names)
            texts << Program.text(name);
        return texts;
    }

    // Types as a keyboard does, one character (or surrogate pair) per key press.
    void typeKeys(QLineEdit* edit, const QString& text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            QString key = text.mid(i, text.at(i).isHighSurrogate() ? 2 : 1);
            i += key.size() - 1;
            const QChar c = key.at(0);
            const Qt::Key code =
                c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, edit, code, key, Qt::NoModifier);
        }
    }

    void writeNotes() {
        for (const QString& name : Memos) {
            auto* memo = control<QPlainTextEdit>(name);
            revealByUser(memo);
            memo->setFocus();
            QTest::keyClicks(memo, QStringLiteral("note %1 ").arg(name));
            memo->insertPlainText(QStringLiteral("\u00FCber \u0661\u0662 \U0001F600 %1").arg(Seed));
            Notes << memo->toPlainText();
        }
    }

    // Brings the sheet holding the widget to the front by the mouse or the keyboard.
    void revealByUser(QWidget* widget) {
        QWidget* sheet = widget;
        while (sheet && pages()->indexOf(sheet) < 0)
            sheet = sheet->parentWidget();
        for (int attempt = 0; sheet && pages()->currentWidget() != sheet && attempt < 4; ++attempt)
            switchSheet(below(2) ? pages()->indexOf(sheet) : -1);
    }

    // To the given sheet with the mouse on its tab; -1 is Ctrl+Tab (or Ctrl+Shift+Tab).
    void switchSheet(int sheet) {
        const int before = pages()->currentIndex();
        if (sheet >= 0) {
            QTabBar* tabs = pages()->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(sheet).center());
            ++Actions["sheet switch by mouse"];
        } else {
            QWidget* focus = QApplication::focusWidget();
            const bool back = below(3) == 0;
            QTest::keyClick(focus ? focus : pages(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                            back ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
            ++Actions["sheet switch by Ctrl+Tab"];
        }
        if (pages()->currentIndex() == before) return;
        const QStringList pressures = textsOf(Pressures);
        if (pressures.count(pressures[0]) != 3)
            fail("the pressures differ after a sheet switch: " + pressures.join(" | ").left(200));
    }

    void typeIntoEntry() {
        const QString name = pickFrom(Entries);
        QLineEdit* edit = Program.entry(name);
        const QString before = edit->text();
        const QString text = Texts.next();
        if (name == QLatin1String("PsidCvEdit")) {
            // Hidden: nobody can type there, but the handler reads it.
            edit->setText(text);
            ++Actions["text set in the hidden entry"];
        } else {
            revealByUser(edit);
            edit->setFocus();
            const bool append = below(6) == 0;
            if (append)
                edit->end(false);
            else
                edit->selectAll();
            const bool keys = text.size() <= 40 && !text.contains(QLatin1Char('\t'));
            if (text.isEmpty() && !append) {
                QTest::keyClick(edit, Qt::Key_Backspace);
            } else if (keys) {
                typeKeys(edit, text);
            } else {
                edit->insert(text); // as a paste
            }
            ++Actions[keys ? "text typed" : "text pasted"];
        }
        if (name == QLatin1String("BoreForce") && edit->text() != before) checkBoreFollows();
        if (name == QLatin1String("PsiText") || name == QLatin1String("Psi2Text")) {
            const QStringList pressures = textsOf(Pressures);
            if (pressures.count(pressures[0]) != 3)
                fail("typing into " + name + " left the pressures apart");
        }
    }

    void click(const QString& name) {
        auto* button = control<QAbstractButton>(name);
        if (!button->isHidden()) revealByUser(button);
        const QStringList entries = textsOf(Entries);
        ResultsAtClick = textsOf(Results);
        QList<bool> units;
        for (const QString& unit : Units)
            units << control<QRadioButton>(unit)->isChecked();
        const bool noFlowYet =
            Velmora->calculatorState().CvFlow.kind() == calc::CalcValue::Kind::Empty;
        if (button->isHidden())
            button->click();
        else
            QTest::mouseClick(button, Qt::LeftButton);
        ++Actions["click " + name];
        EntriesAtClick = entries;
        if (textsOf(Entries) != entries && Boxes.Boxes.isEmpty())
            fail("clicking " + name + " changed an entry");
        checkMessage(name, noFlowYet);
        QList<bool> after;
        for (const QString& unit : Units)
            after << control<QRadioButton>(unit)->isChecked();
        if (after != units) fail("clicking " + name + " changed a unit");
    }

    // The information a click shows must fit the entries: the numeric message exactly when
    // an entry it reads is no number, the pressure message only for a pressure outside the
    // bands, the flow total's message exactly while no flow was ever computed.
    void checkMessage(const QString& name, bool noFlowYet) {
        QString information;
        for (const ModalCatcher::Box& box : Boxes.Boxes)
            if (box.icon == QMessageBox::Information) information = box.text;
        if (name == QLatin1String("CumFlow")) {
            if ((information == NoFlowYet) != noFlowYet)
                fail("the flow total said \"" + information + "\" with " +
                     (noFlowYet ? "no flow yet" : "a flow"));
            return;
        }
        if (!Readings.contains(name)) {
            if (!Boxes.Boxes.isEmpty()) fail(name + " opened a box");
            return;
        }
        const Reading& reading = Readings[name];
        bool allRead = true;
        for (const QString& entry : reading.entries)
            allRead = allRead && reads(Program.text(entry));
        if (!allRead) {
            if (information != reading.message)
                fail(name + " with an entry that is no number said \"" + information + "\"");
            if (textsOf(Results) != ResultsAtClick)
                fail(name + " with an entry that is no number changed a result");
            return;
        }
        if (information == reading.message &&
            !(name == QLatin1String("CvButton") && !reads(Program.text("PSIDropText"))))
            fail(name + " said \"" + information + "\" although every entry is a number");
        if (information == PressureOutOfBands) {
            const double pressure = calc::numberFromText(Program.text("Psi2Text").toStdString());
            if (pressure >= 0 && pressure <= 120)
                fail(QStringLiteral("a pressure of %1 psi was refused").arg(pressure));
        }
    }

    void chooseUnit() {
        const QString name = pickFrom(Units);
        auto* button = control<QRadioButton>(name);
        revealByUser(button);
        const bool wasSelected = button->isChecked();
        QTest::mouseClick(button, Qt::LeftButton);
        ++Actions["unit " + name];
        if (!button->isChecked()) fail(name + " is not selected after its click");
        if (name.startsWith(QLatin1String("Force")) && !wasSelected) checkBoreFollows();
    }

    // The Cv sheet's bore and unit follow the force sheet's at every change there.
    void checkBoreFollows() {
        if (Program.text("BoreText") != Program.text("BoreForce"))
            fail("the Cv sheet's bore does not follow the force sheet's");
        if (control<QRadioButton>("boremm")->isChecked() !=
            control<QRadioButton>("ForceMM")->isChecked())
            fail("the Cv sheet's unit does not follow the force sheet's");
    }

    void step() {
        const QStringList resultsBefore = textsOf(Results);
        bool clicked = false;
        switch (below(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
            typeIntoEntry();
            break;
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
            click(pickFrom(Calculations));
            clicked = true;
            break;
        case 14:
        case 15:
            click(pickFrom(FlowTotals));
            clicked = true;
            break;
        case 16:
            chooseUnit();
            break;
        default: {
            const int sheet = static_cast<int>(below(3));
            switchSheet(below(2) ? sheet : -1);
            break;
        }
        }
        checkBoxes(clicked);
        const QStringList resultsAfter = textsOf(Results);
        if (!clicked && resultsAfter != resultsBefore) fail("a result changed without a click");
        for (qsizetype i = 0; i < Results.size(); ++i)
            if (resultsAfter[i] != resultsBefore[i] && !isDisplayText(Results[i], resultsAfter[i]))
                fail(Results[i] + " shows \"" + resultsAfter[i].left(80) +
                     "\", which is no number as the display writes it");
    }

    void checkBoxes(bool clicked) {
        const QList<ModalCatcher::Box> shown = Boxes.take();
        if (!shown.isEmpty() && !clicked) fail("a box opened without a click");
        if (shown.size() > 1) fail(QStringLiteral("%1 boxes for one click").arg(shown.size()));
        for (const ModalCatcher::Box& box : shown) {
            const bool information = box.icon == QMessageBox::Information;
            ++BoxesSeen[(information ? "information: " : "error report: ") + box.text];
            if (information &&
                !QStringList{NumericOnly, NoFlowYet, NoValveCv, PressureOutOfBands}.contains(
                    box.text))
                fail("unexpected information: " + box.text);
            if (!information && !FloatingPointReports.contains(box.text))
                fail("an unexpected failure reached the error report: " + box.text);
            if (textsOf(Entries) != EntriesAtClick) fail("a failed click changed an entry");
        }
    }

    quint64 Seed;
    std::mt19937_64 Random;
    TextGenerator Texts;
    RunningProgram Program;
    ModalCatcher Boxes;
    QStringList Notes;
    QStringList EntriesAtClick;
    QStringList ResultsAtClick;
};

} // namespace

void SoakTest::initTestCase() {
    defaultMessageHandler = qInstallMessageHandler(quietMessageHandler);
}

void SoakTest::cleanup() {
    QLocale::setDefault(QLocale::system());
}

void SoakTest::randomUse_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("seedOffset");
    QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates) << 0;
    QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany) << 1;
    QTest::newRow("arabic separator") << QLocale(QLocale::Arabic, QLocale::Egypt) << 2;
}

void SoakTest::randomUse() {
    QFETCH(QLocale, locale);
    QFETCH(int, seedOffset);
    QLocale::setDefault(locale);
    const quint64 base = environmentNumber("SOAK_SEED", 1);
    const quint64 seed = base + static_cast<quint64>(seedOffset);
    const quint64 steps = environmentNumber("SOAK_STEPS", 3000);
    qInfo("seed %llu (from SOAK_SEED=%llu), %llu steps", seed, base, steps);

    Soak soak(seed, locale.decimalPoint());
    QElapsedTimer clock;
    clock.start();
    soak.run(steps);

    qInfo("%llu steps in %.1f s, decimal separator \"%s\", area shown \"%s\"", soak.Step - 1,
          clock.elapsed() / 1000.0, calc::decimalSeparator().c_str(),
          qPrintable(Velmora->findChild<QLineEdit*>("AreaText")->text()));
    for (auto it = soak.Actions.cbegin(); it != soak.Actions.cend(); ++it)
        qInfo("  %6d x %s", it.value(), qPrintable(it.key()));
    int boxes = 0;
    for (auto it = soak.BoxesSeen.cbegin(); it != soak.BoxesSeen.cend(); ++it) {
        qInfo("  %6d x %s", it.value(), qPrintable(it.key()));
        boxes += it.value();
    }
    qInfo("%d message boxes", boxes);
    QVERIFY2(soak.Failures.isEmpty(), qPrintable(soak.Failures.join('\n')));
}

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
