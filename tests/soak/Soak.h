#pragma once

#include "TextGenerator.h"
#include "support/ModalCatcher.h"
#include "support/Randomness.h"
#include "support/RunningProgram.h"

#include <QMap>
#include <QStringList>

class QTabWidget;

// One run of the main window at random: a few kinds of step a user takes, each as often as
// its weight says, with the checks after every step. A failure names the seed and the step,
// so that it can be run again.
class Soak {
public:
    Soak(quint64 seed, const QString& separator);

    void run(quint64 steps);

    const QStringList& failures() const { return m_failures; }
    // How often each action was taken and each box said what, for the summary.
    const QMap<QString, int>& actions() const { return m_actions; }
    const QMap<QString, int>& boxesSeen() const { return m_boxesSeen; }
    quint64 stepsTaken() const { return m_step - 1; }

private:
    QStringList m_failures;
    QMap<QString, int> m_actions;
    QMap<QString, int> m_boxesSeen;
    quint64 m_step = 0;

    void step();

    // The kinds of step.
    void typeIntoEntry();
    void clickCalculation();
    void clickFlowTotal();
    void chooseUnit();
    void switchSheetAtRandom();

    // A user's ways of doing things.
    void writeNotes();
    void typeKeys(QLineEdit* edit, const QString& text);
    void revealByUser(QWidget* widget);
    void switchSheet(int sheet);
    void click(const QString& name);

    // What must hold afterwards.
    void checkMessage(const QString& name, bool noFlowYet);
    void checkBoreFollows();
    void checkPressuresAgree(const QString& after);
    void checkBoxes(bool clicked);
    void checkResults(const QStringList& before, bool clicked);
    void fail(const QString& what);

    template <typename Control = QWidget> Control* control(QAnyStringView name) const {
        return m_program.control<Control>(name);
    }
    QTabWidget* pages() const;
    QStringList textsOf(const QStringList& names) const;
    QList<bool> unitsSelected() const;
    const QString& pickFrom(const QStringList& names);

    quint64 m_seed;
    SeededRandom m_random;
    TextGenerator m_texts;
    RunningProgram m_program;
    ModalCatcher m_boxes;
    QStringList m_notes;
    QStringList m_entriesAtClick;
    QStringList m_resultsAtClick;
};
