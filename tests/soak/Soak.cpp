#include "Soak.h"

#include "calc/NumberText.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QtTest>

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
const QStringList Informations{NumericOnly, NoFlowYet, NoValveCv, PressureOutOfBands};
const QStringList FloatingPointReports{
    "Floating point division by zero.",
    "Invalid floating point operation.",
    "Floating point overflow.",
};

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

bool reads(const QString& text) {
    try {
        calc::numberFromText(text.toStdString());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The text a result field may show: what the display rule writes for the number it reads.
// The pressure drop shows two decimals, or the general form from 1E+18 up.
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

} // namespace

Soak::Soak(quint64 seed, const QString& separator)
    : m_seed(seed), m_random(seed), m_texts(m_random, separator) {}

void Soak::run(quint64 steps) {
    writeNotes();
    for (m_step = 1; m_step <= steps && m_failures.size() < 20; ++m_step)
        step();
    for (int memo = 0; memo < Memos.size(); ++memo)
        if (control<QPlainTextEdit>(Memos[memo])->toPlainText() != m_notes[memo])
            fail(Memos[memo] + " lost the notes typed at the start");
}

void Soak::step() {
    struct Kind {
        double weight;
        void (Soak::*take)();
        bool clicks;
    };
    static constexpr Kind Kinds[] = {
        {8, &Soak::typeIntoEntry, false},       // any text into any entry
        {6, &Soak::clickCalculation, true},     // one of the four calculations
        {2, &Soak::clickFlowTotal, true},       // add to the flow total or reset it
        {1, &Soak::chooseUnit, false},          // inches or millimetres, on either sheet
        {3, &Soak::switchSheetAtRandom, false}, // by the mouse or Ctrl+Tab
    };
    const QStringList resultsBefore = textsOf(Results);
    const Kind& kind = m_random.weighted(Kinds);
    (this->*kind.take)();
    checkBoxes(kind.clicks);
    checkResults(resultsBefore, kind.clicks);
}

void Soak::typeIntoEntry() {
    const QString name = pickFrom(Entries);
    QLineEdit* edit = m_program.entry(name);
    const QString before = edit->text();
    const QString text = m_texts.next();
    if (name == QLatin1String("PsidCvEdit")) {
        // Hidden: nobody can type there, but the handler reads it.
        edit->setText(text);
        ++m_actions["text set in the hidden entry"];
    } else {
        revealByUser(edit);
        edit->setFocus();
        const bool append = m_random.below(6) == 0;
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
        ++m_actions[keys ? "text typed" : "text pasted"];
    }
    if (name == QLatin1String("BoreForce") && edit->text() != before) checkBoreFollows();
    if (name == QLatin1String("PsiText") || name == QLatin1String("Psi2Text"))
        checkPressuresAgree("typing into " + name);
}

void Soak::clickCalculation() {
    click(pickFrom(Calculations));
}

void Soak::clickFlowTotal() {
    click(pickFrom(FlowTotals));
}

void Soak::chooseUnit() {
    const QString name = pickFrom(Units);
    auto* button = control<QRadioButton>(name);
    revealByUser(button);
    const bool wasSelected = button->isChecked();
    QTest::mouseClick(button, Qt::LeftButton);
    ++m_actions["unit " + name];
    if (!button->isChecked()) fail(name + " is not selected after its click");
    if (name.startsWith(QLatin1String("Force")) && !wasSelected) checkBoreFollows();
}

void Soak::switchSheetAtRandom() {
    const int sheet = static_cast<int>(m_random.below(3));
    switchSheet(m_random.below(2) ? sheet : -1);
}

void Soak::writeNotes() {
    for (const QString& name : Memos) {
        auto* memo = control<QPlainTextEdit>(name);
        revealByUser(memo);
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("note %1 ").arg(name));
        memo->insertPlainText(QStringLiteral("\u00FCber \u0661\u0662 \U0001F600 %1").arg(m_seed));
        m_notes << memo->toPlainText();
    }
}

// Types as a keyboard does, one character (or surrogate pair) per key press.
void Soak::typeKeys(QLineEdit* edit, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString key = text.mid(i, text.at(i).isHighSurrogate() ? 2 : 1);
        i += key.size() - 1;
        const QChar c = key.at(0);
        const Qt::Key code = c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, edit, code, key, Qt::NoModifier);
    }
}

// Brings the sheet holding the widget to the front by the mouse or the keyboard.
void Soak::revealByUser(QWidget* widget) {
    QWidget* sheet = widget;
    while (sheet && pages()->indexOf(sheet) < 0)
        sheet = sheet->parentWidget();
    for (int attempt = 0; sheet && pages()->currentWidget() != sheet && attempt < 4; ++attempt)
        switchSheet(m_random.below(2) ? pages()->indexOf(sheet) : -1);
}

// To the given sheet with the mouse on its tab; -1 is Ctrl+Tab (or Ctrl+Shift+Tab).
void Soak::switchSheet(int sheet) {
    const int before = pages()->currentIndex();
    if (sheet >= 0) {
        QTabBar* tabs = pages()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(sheet).center());
        ++m_actions["sheet switch by mouse"];
    } else {
        QWidget* focus = QApplication::focusWidget();
        const bool back = m_random.below(3) == 0;
        QTest::keyClick(focus ? focus : pages(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                        back ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        ++m_actions["sheet switch by Ctrl+Tab"];
    }
    if (pages()->currentIndex() != before) checkPressuresAgree("a sheet switch");
}

void Soak::click(const QString& name) {
    auto* button = control<QAbstractButton>(name);
    if (!button->isHidden()) revealByUser(button);
    const QStringList entries = textsOf(Entries);
    m_resultsAtClick = textsOf(Results);
    const QList<bool> units = unitsSelected();
    const bool noFlowYet = Velmora->calculatorState().CvFlow.kind() == calc::CalcValue::Kind::Empty;
    if (button->isHidden())
        button->click();
    else
        QTest::mouseClick(button, Qt::LeftButton);
    ++m_actions["click " + name];
    m_entriesAtClick = entries;
    if (textsOf(Entries) != entries && m_boxes.boxes().isEmpty())
        fail("clicking " + name + " changed an entry");
    checkMessage(name, noFlowYet);
    if (unitsSelected() != units) fail("clicking " + name + " changed a unit");
}

// The information a click shows must fit the entries: the numeric message exactly when
// an entry it reads is no number, the pressure message only for a pressure outside the
// bands, the flow total's message exactly while no flow was ever computed.
void Soak::checkMessage(const QString& name, bool noFlowYet) {
    QString information;
    for (const ModalCatcher::Box& box : m_boxes.boxes())
        if (box.icon == QMessageBox::Information) information = box.text;
    if (name == QLatin1String("CumFlow")) {
        if ((information == NoFlowYet) != noFlowYet)
            fail("the flow total said \"" + information + "\" with " +
                 (noFlowYet ? "no flow yet" : "a flow"));
        return;
    }
    if (!Readings.contains(name)) {
        if (!m_boxes.boxes().isEmpty()) fail(name + " opened a box");
        return;
    }
    const Reading& reading = Readings[name];
    bool allRead = true;
    for (const QString& entry : reading.entries)
        allRead = allRead && reads(m_program.text(entry));
    if (!allRead) {
        if (information != reading.message)
            fail(name + " with an entry that is no number said \"" + information + "\"");
        if (textsOf(Results) != m_resultsAtClick)
            fail(name + " with an entry that is no number changed a result");
        return;
    }
    if (information == reading.message &&
        !(name == QLatin1String("CvButton") && !reads(m_program.text("PSIDropText"))))
        fail(name + " said \"" + information + "\" although every entry is a number");
    if (information == PressureOutOfBands) {
        const double pressure = calc::numberFromText(m_program.text("Psi2Text").toStdString());
        if (pressure >= 0 && pressure <= 120)
            fail(QStringLiteral("a pressure of %1 psi was refused").arg(pressure));
    }
}

// The Cv sheet's bore and unit follow the force sheet's at every change there.
void Soak::checkBoreFollows() {
    if (m_program.text("BoreText") != m_program.text("BoreForce"))
        fail("the Cv sheet's bore does not follow the force sheet's");
    if (control<QRadioButton>("boremm")->isChecked() !=
        control<QRadioButton>("ForceMM")->isChecked())
        fail("the Cv sheet's unit does not follow the force sheet's");
}

void Soak::checkPressuresAgree(const QString& after) {
    const QStringList pressures = textsOf(Pressures);
    if (pressures.count(pressures[0]) != pressures.size())
        fail("the pressures differ after " + after + ": " + pressures.join(" | ").left(200));
}

void Soak::checkBoxes(bool clicked) {
    const QList<ModalCatcher::Box> shown = m_boxes.take();
    if (!shown.isEmpty() && !clicked) fail("a box opened without a click");
    if (shown.size() > 1) fail(QStringLiteral("%1 boxes for one click").arg(shown.size()));
    for (const ModalCatcher::Box& box : shown) {
        const bool information = box.icon == QMessageBox::Information;
        ++m_boxesSeen[(information ? "information: " : "error report: ") + box.text];
        if (information && !Informations.contains(box.text))
            fail("unexpected information: " + box.text);
        if (!information && !FloatingPointReports.contains(box.text))
            fail("an unexpected failure reached the error report: " + box.text);
        if (textsOf(Entries) != m_entriesAtClick) fail("a failed click changed an entry");
    }
}

// Results change only on a click, and then to what the display writes for a number.
void Soak::checkResults(const QStringList& before, bool clicked) {
    const QStringList after = textsOf(Results);
    if (!clicked && after != before) fail("a result changed without a click");
    for (qsizetype i = 0; i < Results.size(); ++i)
        if (after[i] != before[i] && !isDisplayText(Results[i], after[i]))
            fail(Results[i] + " shows \"" + after[i].left(80) +
                 "\", which is no number as the display writes it");
}

void Soak::fail(const QString& what) {
    m_failures << QStringLiteral("seed %1, step %2: %3").arg(m_seed).arg(m_step).arg(what);
}

QTabWidget* Soak::pages() const {
    return control<QTabWidget>("PageControl1");
}

QStringList Soak::textsOf(const QStringList& names) const {
    QStringList texts;
    for (const QString& name : names)
        texts << m_program.text(name);
    return texts;
}

QList<bool> Soak::unitsSelected() const {
    QList<bool> selected;
    for (const QString& unit : Units)
        selected << control<QRadioButton>(unit)->isChecked();
    return selected;
}

const QString& Soak::pickFrom(const QStringList& names) {
    return names[static_cast<qsizetype>(m_random.below(static_cast<std::size_t>(names.size())))];
}
