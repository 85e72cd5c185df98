#include "calc/CalcFailure.h"
#include "calc/CalculationSteps.h"
#include "calc/Calculator.h"
#include "calc/Constants.h"
#include "calc/Messages.h"

namespace calc {

void Calculator::boreButtonClick() {
    using namespace steps;
    using namespace constants;
    CalculatorState& s = state_;
    try {
        readEntry(s.BorePressure, io_, Entry::PsiText);
        readEntry(s.BoreLoad, io_, Entry::ForceText);
        readEntry(s.BoreSafety, io_, Entry::SafetyText);

        s.BoreLoad = multiply(s.BoreLoad, s.BoreSafety);
        s.BoreArea = divide(s.BoreLoad, s.BorePressure);
        roundTo2Decimals(s.BoreArea);
        io_.showResult(Field::AreaText, s.BoreArea.displayText());

        // The sizing formula takes 0.785 for pi/4, and the results must match it.
        s.BoreInches = squareRoot(divide(s.BoreArea, currencyConstant(PistonAreaFactorCount)));
        roundTo2Decimals(s.BoreInches);
        io_.showResult(Field::BoreInchText, s.BoreInches.displayText());

        // From the rounded bore: the millimetres must agree with the inches shown.
        s.BoreMillimeters = multiply(s.BoreInches, currencyConstant(MillimetresPerInchCount));
        s.BoreMillimeters = CalcValue::fromInteger(round(s.BoreMillimeters.toReal()));
        s.BoreMillimeters = CalcValue::fromReal(s.BoreMillimeters.toReal());
        io_.showResult(Field::BoreMMText, s.BoreMillimeters.displayText());
    } catch (const ConversionError&) {
        io_.showInformation(messages::NumericOnly);
    }
}

} // namespace calc
