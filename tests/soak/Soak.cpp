/*
 * Drives the main window with random user actions and checks after each one that sheets, results
 * and message boxes still agree. run() leaves notes in the memos and then repeats step(), which
 * notes the results, takes one weighted action and checks boxes and results. Some actions add
 * checks of their own, and click() keeps the entries and results from before the click for
 * checkMessage() and checkBoxes(). The choices are drawn from a seeded generator, so adding or
 * moving a draw changes the whole run of a given seed. fail() records a broken check and the run
 * goes on.
 */
#include "Soak.h"

#include "calc/NumberText.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

const QStringList Entries{u"PsiText"_s,     u"ForceText"_s,    u"SafetyText"_s, u"ForcePsi"_s,
                          u"BoreForce"_s,   u"RodForceText"_s, u"Psi2Text"_s,   u"TempText"_s,
                          u"BoreText"_s,    u"StrokeText"_s,   u"TimeText"_s,   u"NumCylText"_s,
                          u"PSIDropText"_s, u"PsidCvEdit"_s};
const QStringList Results{u"AreaText"_s,   u"BoreInchText"_s, u"BoreMMText"_s, u"PushForce"_s,
                          u"PullForce"_s,  u"VolumeText"_s,   u"CfmText"_s,    u"UserDropText"_s,
                          u"CumCfmText"_s, u"PsidEdit"_s};
const QStringList Pressures{u"PsiText"_s, u"ForcePsi"_s, u"Psi2Text"_s};
const QStringList Calculations{u"BoreButton"_s, u"ForceButton"_s, u"CvButton"_s, u"PsidButton"_s};
const QStringList FlowTotals{u"CumFlow"_s, u"Reset"_s};
const QStringList Units{u"ForceInch"_s, u"ForceMM"_s, u"boreinch"_s, u"boremm"_s};
const QStringList Memos{u"Memo1"_s, u"Memo2"_s, u"Memo3"_s};

const QString NumericOnly = QStringLiteral("Please enter numeric values only.");
const QString NoFlowYet =
    QStringLiteral("Please enter numeric values only. Zero is not a valid entry.");
const QString NoValveCv =
    QStringLiteral("Please enter numeric values only. The Cv field must have a value.");
const QString PressureOutOfBands =
    QStringLiteral("Please enter an air pressure from 0 to 120 PSI.");
const QStringList Informations{NumericOnly, NoFlowYet, NoValveCv, PressureOutOfBands};
const QStringList FloatingPointReports{
    u"Floating point division by zero."_s,
    u"Invalid floating point operation."_s,
    u"Floating point overflow."_s,
};

// The entries each calculation reads before any arithmetic that could fail, and the message
// it gives when one of them is no number.
struct Reading {
    QStringList entries;
    QString message;
};
// The flow total buttons have no reading here: checkMessage() handles CumFlow before the lookup
// and takes a missing name to mean that no box may open. PSIDropText is left out of CvButton's
// entries and gets an exception of its own there.
const QMap<QString, Reading> Readings{
    {u"BoreButton"_s, {{u"PsiText"_s, u"ForceText"_s, u"SafetyText"_s}, NumericOnly}},
    {u"ForceButton"_s, {{u"ForcePsi"_s, u"BoreForce"_s, u"RodForceText"_s}, NumericOnly}},
    {u"CvButton"_s,
     {{u"Psi2Text"_s, u"TempText"_s, u"BoreText"_s, u"StrokeText"_s, u"TimeText"_s,
       u"NumCylText"_s},
      NumericOnly}},
    {u"PsidButton"_s,
     {{u"PsidCvEdit"_s, u"Psi2Text"_s, u"TempText"_s, u"BoreText"_s, u"StrokeText"_s, u"TimeText"_s,
       u"NumCylText"_s},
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
        // A round trip: the text must come back unchanged when its number is written again, so a
        // text that reads as a number but is spelled differently is refused too.
        return calc::realText(calc::numberFromText(text)) == text;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

// The members are initialised in the order the class declares them, so m_random must stay declared
// before m_texts, which is built from it.
Soak::Soak(quint64 seed, const QString& separator)
    : m_seed(seed), m_random(seed), m_texts(m_random, separator) {}

void Soak::run(quint64 steps) {
    writeNotes();
    // A single step can add several failures, so the list may end up longer than 20. m_step ends
    // one past the last step taken, which is why stepsTaken() subtracts 1; a lost note is
    // therefore reported with that higher number, 1001 after 1000 steps.
    for (m_step = 1; m_step <= steps && m_failures.size() < 20; ++m_step)
        step();
    for (int memo = 0; memo < Memos.size(); ++memo)
        if (control<QPlainTextEdit>(Memos[memo])->toPlainText() != m_notes[memo])
            fail(Memos[memo] + u" lost the notes typed at the start"_s);
}

void Soak::step() {
    struct Kind {
        double weight;
        void (Soak::*take)();
        // Whether the action may open a box or change a result; checkBoxes() and checkResults()
        // fail the step otherwise.
        bool clicks;
    };
    // The weights add up to 20, so typing is meant to take 40% of the steps, calculations 30%,
    // sheet switches 15%, flow totals 10% and units 5%.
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
    // Comes after the action because checkMessage() looks at the same boxes during a click, before
    // they are taken here.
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
        ++m_actions[u"text set in the hidden entry"_s];
    } else {
        revealByUser(edit);
        edit->setFocus();
        const bool append = m_random.below(6) == 0;
        if (append)
            edit->end(false);
        else
            edit->selectAll();
        // Up to 40 characters without a tab go in key by key; longer texts and those with a tab
        // are inserted in one piece.
        const bool keys = text.size() <= 40 && !text.contains(QLatin1Char('\t'));
        // Typing an empty text would press no key and leave the old one standing, so Backspace
        // deletes the selection instead. When appending, an empty text rightly changes nothing.
        if (text.isEmpty() && !append) {
            QTest::keyClick(edit, Qt::Key_Backspace);
        } else if (keys) {
            typeKeys(edit, text);
        } else {
            edit->insert(text); // as a paste
        }
        ++m_actions[keys ? u"text typed"_s : u"text pasted"_s];
    }
    // Compared only when the force sheet's bore really changed: BoreText is an entry of its own,
    // so random typing there may make the two differ until the next change.
    if (name == QLatin1String("BoreForce") && edit->text() != before) checkBoreFollows();
    // Text typed into either of these must reach all three pressure fields at once. Typing into
    // ForcePsi is not compared here, but switchSheet() compares them when the sheet changes.
    if (name == QLatin1String("PsiText") || name == QLatin1String("Psi2Text"))
        checkPressuresAgree(u"typing into "_s + name);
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
    ++m_actions[u"unit "_s + name];
    if (!button->isChecked()) fail(name + u" is not selected after its click"_s);
    // Clicking a unit that was already selected changes nothing, and the Cv sheet may have been
    // given another unit of its own since, so only a real change is compared.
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
        // Kept in the order of Memos, since run() compares both lists by index at the end.
        m_notes << memo->toPlainText();
    }
}

// Types as a keyboard does, one character (or surrogate pair) per key press.
void Soak::typeKeys(QLineEdit* edit, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString key = text.mid(i, text.at(i).isHighSurrogate() ? 2 : 1);
        // Steps over the second half of a surrogate pair: an emoji fills two places of the string
        // but is sent as one key press.
        i += key.size() - 1;
        const QChar c = key.at(0);
        // Qt's key codes for ASCII letters are those of the capitals, so "a" is sent as Key_A,
        // while the text passed along keeps the small letter.
        const Qt::Key code = c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, edit, code, key, Qt::NoModifier);
    }
}

// Brings the sheet holding the widget to the front by the mouse or the keyboard.
void Soak::revealByUser(QWidget* widget) {
    QWidget* sheet = widget;
    // Climbs from the widget to the ancestor that is a page of the tab widget. A widget outside
    // every page ends with a null sheet, and nothing is switched.
    while (sheet && pages()->indexOf(sheet) < 0)
        sheet = sheet->parentWidget();
    // A click on the tab goes straight to the sheet, but Ctrl+Tab moves by one and may go the
    // longer way round, hence several tries and a limit.
    for (int attempt = 0; sheet && pages()->currentWidget() != sheet && attempt < 4; ++attempt)
        switchSheet(m_random.below(2) ? pages()->indexOf(sheet) : -1);
}

// To the given sheet with the mouse on its tab; -1 is Ctrl+Tab (or Ctrl+Shift+Tab).
void Soak::switchSheet(int sheet) {
    const int before = pages()->currentIndex();
    if (sheet >= 0) {
        QTabBar* tabs = pages()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(sheet).center());
        ++m_actions[u"sheet switch by mouse"_s];
    } else {
        QWidget* focus = QApplication::focusWidget();
        const bool back = m_random.below(3) == 0;
        // Sent to the focused widget as a real keyboard would, or to the tab widget when nothing
        // has the focus.
        QTest::keyClick(focus ? focus : pages(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                        back ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        ++m_actions[u"sheet switch by Ctrl+Tab"_s];
    }
    if (pages()->currentIndex() != before) checkPressuresAgree(u"a sheet switch"_s);
}

void Soak::click(const QString& name) {
    auto* button = control<QAbstractButton>(name);
    // Done before the entries and results are noted, so that what a sheet switch changes is not
    // blamed on the click.
    if (!button->isHidden()) revealByUser(button);
    const QStringList entries = textsOf(Entries);
    m_resultsAtClick = textsOf(Results);
    const QList<bool> units = unitsSelected();
    // Read before the click, because the click itself may change the flow.
    const bool noFlowYet = Velmora->calculatorState().CvFlow.kind() == calc::CalcValue::Kind::Empty;
    // The mouse cannot reach a hidden button, so its click is triggered directly.
    if (button->isHidden())
        button->click();
    else
        QTest::mouseClick(button, Qt::LeftButton);
    ++m_actions[u"click "_s + name];
    m_entriesAtClick = entries;
    // With a box open this is left to checkBoxes(), which compares the same entries, so a change
    // is not reported twice.
    if (textsOf(Entries) != entries && m_boxes.boxes().isEmpty())
        fail(u"clicking "_s + name + u" changed an entry"_s);
    checkMessage(name, noFlowYet);
    if (unitsSelected() != units) fail(u"clicking "_s + name + u" changed a unit"_s);
}

// The information a click shows must fit the entries: the numeric message exactly when
// an entry it reads is no number, the pressure message only for a pressure outside the
// bands, the flow total's message exactly while no flow was ever computed.
void Soak::checkMessage(const QString& name, bool noFlowYet) {
    // Stays empty when no box opened or only error reports did, so the comparisons below then see
    // no information at all.
    QString information;
    for (const ModalCatcher::Box& box : m_boxes.boxes())
        if (box.icon == QMessageBox::Information) information = box.text;
    if (name == QLatin1String("CumFlow")) {
        // Fails both ways: when the message is missing although there is no flow, and when it
        // appears although there is one.
        if ((information == NoFlowYet) != noFlowYet)
            fail(u"the flow total said \""_s + information + u"\" with "_s +
                 (noFlowYet ? u"no flow yet"_s : u"a flow"_s));
        return;
    }
    if (!Readings.contains(name)) {
        if (!m_boxes.boxes().isEmpty()) fail(name + u" opened a box"_s);
        return;
    }
    const Reading& reading = Readings[name];
    bool allRead = true;
    for (const QString& entry : reading.entries)
        allRead = allRead && reads(m_program.text(entry));
    if (!allRead) {
        if (information != reading.message)
            fail(name + u" with an entry that is no number said \""_s + information + u"\""_s);
        // The calculation has to give up before it writes its first result; a mix of old and new
        // results would be caught here.
        if (textsOf(Results) != m_resultsAtClick)
            fail(name + u" with an entry that is no number changed a result"_s);
        return;
    }
    // CvButton may still give the numeric message because of PSIDropText, which is not among the
    // entries tested above.
    if (information == reading.message &&
        !(name == QLatin1String("CvButton") && !reads(m_program.text("PSIDropText"))))
        fail(name + u" said \""_s + information + u"\" although every entry is a number"_s);
    if (information == PressureOutOfBands) {
        const double pressure = calc::numberFromText(m_program.text("Psi2Text").toStdString());
        // Both ends belong to the bands: refusing 0 or 120 is a failure, refusing 120.5 is not.
        if (pressure >= 0 && pressure <= 120)
            fail(QStringLiteral("a pressure of %1 psi was refused").arg(pressure));
    }
}

// The Cv sheet's bore and unit follow the force sheet's at every change there.
void Soak::checkBoreFollows() {
    // The texts are compared, not the numbers, so "10" against "10.0" counts as a difference.
    if (m_program.text("BoreText") != m_program.text("BoreForce"))
        fail(u"the Cv sheet's bore does not follow the force sheet's"_s);
    if (control<QRadioButton>("boremm")->isChecked() !=
        control<QRadioButton>("ForceMM")->isChecked())
        fail(u"the Cv sheet's unit does not follow the force sheet's"_s);
}

void Soak::checkPressuresAgree(const QString& after) {
    const QStringList pressures = textsOf(Pressures);
    // All are equal exactly when the first one occurs as many times as the list is long.
    if (pressures.count(pressures[0]) != pressures.size())
        fail(u"the pressures differ after "_s + after + u": "_s +
             pressures.join(u" | "_s).left(200));
}

void Soak::checkBoxes(bool clicked) {
    const QList<ModalCatcher::Box> shown = m_boxes.take();
    if (!shown.isEmpty() && !clicked) fail(u"a box opened without a click"_s);
    if (shown.size() > 1) fail(QStringLiteral("%1 boxes for one click").arg(shown.size()));
    for (const ModalCatcher::Box& box : shown) {
        const bool information = box.icon == QMessageBox::Information;
        ++m_boxesSeen[(information ? u"information: "_s : u"error report: "_s) + box.text];
        if (information && !Informations.contains(box.text))
            fail(u"unexpected information: "_s + box.text);
        // Of all errors, only the three floating point reports may come out of arbitrary numbers;
        // any other text counts as a failure.
        if (!information && !FloatingPointReports.contains(box.text))
            fail(u"an unexpected failure reached the error report: "_s + box.text);
        // Compares with the entries click() noted before pressing the button.
        if (textsOf(Entries) != m_entriesAtClick) fail(u"a failed click changed an entry"_s);
    }
}

// Results change only on a click, and then to what the display writes for a number.
void Soak::checkResults(const QStringList& before, bool clicked) {
    const QStringList after = textsOf(Results);
    if (!clicked && after != before) fail(u"a result changed without a click"_s);
    // Only fields that changed in this step are judged, so whatever they showed at the start is
    // accepted until a click replaces it.
    for (qsizetype i = 0; i < Results.size(); ++i)
        if (after[i] != before[i] && !isDisplayText(Results[i], after[i]))
            fail(Results[i] + u" shows \""_s + after[i].left(80) +
                 u"\", which is no number as the display writes it"_s);
}

// Records without stopping, so the remaining checks of the step still run; run() ends the loop
// once 20 failures are reached.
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
    // The list must not be empty, as there would be no valid index to draw.
    return names[static_cast<qsizetype>(m_random.below(static_cast<std::size_t>(names.size())))];
}
