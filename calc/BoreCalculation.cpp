#include "calc/CalcFailure.h"
#include "calc/CalculationSteps.h"
#include "calc/Calculations.h"
#include "calc/Constants.h"
#include "calc/ExtendedPrecision.h"
#include "calc/Messages.h"

namespace calc {

void Calculations::boreButtonClick() {
    const ExtendedPrecision precision;
    using namespace steps;
    using namespace constants;
    CalculatorState& s = m_state;
    try {
        readEntry(s.BorePressure, m_io, Entry::PsiText);
        readEntry(s.BoreLoad, m_io, Entry::ForceText);
        readEntry(s.BoreSafety, m_io, Entry::SafetyText);

        s.BoreLoad = multiply(s.BoreLoad, s.BoreSafety);
        s.BoreArea = divide(s.BoreLoad, s.BorePressure);
        roundTo2Decimals(s.BoreArea);
        m_io.showResult(Field::AreaText, s.BoreArea.displayText());

        // The sizing formula takes 0.785 for pi/4, and the results must match it.
        s.BoreInches = squareRoot(divide(s.BoreArea, currencyConstant(PistonAreaFactorCount)));
        roundTo2Decimals(s.BoreInches);
        m_io.showResult(Field::BoreInchText, s.BoreInches.displayText());

        // From the rounded bore: the millimetres must agree with the inches shown.
        s.BoreMillimeters = multiply(s.BoreInches, currencyConstant(MillimetresPerInchCount));
        s.BoreMillimeters = CalcValue::fromInteger(round(s.BoreMillimeters.toReal()));
        s.BoreMillimeters = CalcValue::fromReal(s.BoreMillimeters.toReal());
        m_io.showResult(Field::BoreMMText, s.BoreMillimeters.displayText());
    } catch (const ConversionError&) {
        m_io.showInformation(messages::NumericOnly);
    }
}

} // namespace calc
