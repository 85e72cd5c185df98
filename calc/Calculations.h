#pragma once

#include "calc/CalculatorState.h"
#include "calc/SheetIo.h"

namespace calc {

// The click handlers of the calculations. Each reads its entries through the SheetIo, shows
// every result as soon as it is known, and answers a non-numeric entry with an information
// message. FloatingPointError leaves the handler for the window to report. Each handler runs
// under ExtendedPrecision, whatever the thread or a DLL did to the x87 control word.
class Calculations {
public:
    explicit Calculations(SheetIo& io) : m_io(io) {}

    void boreButtonClick();  // bore sheet
    void forceButtonClick(); // force sheet
    void cvButtonClick();    // valve Cv
    void cumFlowClick();     // add CvFlow to the total
    void resetClick();       // reset the total
    void psidButtonClick();  // pressure drop of a chosen valve

    const CalculatorState& state() const { return m_state; }

private:
    SheetIo& m_io;
    CalculatorState m_state;
};

} // namespace calc
