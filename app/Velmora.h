#pragma once

#include "app/ViewHooks.h"
#include "app/WindowSheetIo.h"
#include "calc/Calculations.h"

#include <QMainWindow>
#include <memory>

class QComboBox;
class QLineEdit;

struct TVelmoraForms;

// The main window: three calculator sheets in a tab control, and the menu.
// Every user action is one of the handlers below, each run inside the handler guard.
// Built in two steps: what its first frame shows (frame, menu, tab row, bore sheet), then
// the other sheets with the keyboard order and the handlers.
class TVelmora : public QMainWindow {
    Q_OBJECT

public:
    // Builds the frame, the menu, the tab row and the bore sheet.
    explicit TVelmora(QWidget* parent = nullptr);
    ~TVelmora() override;

    // Builds the force, Cv and information sheets, the keyboard order across the sheets and
    // the handlers. Before this no handler runs; later calls do nothing.
    void buildRemainingSheets();
    bool isComplete() const { return m_complete; }

    const calc::CalculatorState& calculatorState() const { return m_calculations.state(); }
    // What the window tells as results are shown and message boxes open; set by whoever
    // assembles the program around it.
    TViewHooks& hooks() { return m_hooks; }

    void BoreButtonClick(QObject* Sender);
    void CvButtonClick(QObject* Sender);
    void ForceButtonClick(QObject* Sender);
    void Exit1Click(QObject* Sender);
    void AboutVelmora1Click(QObject* Sender);
    void AboutQuenlin1Click(QObject* Sender);
    void PsiTextChange(QObject* Sender);
    void PageControl1Change(QObject* Sender);
    void Psi2TextChange(QObject* Sender);
    void BoreForceChange(QObject* Sender);
    void CumFlowClick(QObject* Sender);
    void ResetClick(QObject* Sender);
    void PSIDropTextChange(QObject* Sender);
    void PsidButtonClick(QObject* Sender);
    void Print2Click(QObject* Sender);
    void HelpFile1Click(QObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFrameDesign();
    void applyRemainingDesign();
    void showWithDecimalSeparator(QLineEdit* input);
    void wireHandlers();
    void placeOnFirstShow();
    void prepareReferenceList(QComboBox* list);

    // Runs `handler` inside the handler guard whenever `sender` emits `signal`.
    template <typename Sender, typename Signal>
    void route(Sender* sender, Signal signal, void (TVelmora::*handler)(QObject*));

    std::unique_ptr<TVelmoraForms> m_ui;
    TViewHooks m_hooks;
    TWindowSheetIo m_sheetIo;
    calc::Calculations m_calculations;
    bool m_placed = false;
    bool m_complete = false;
};

extern TVelmora* Velmora;
