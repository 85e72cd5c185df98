#include "calc/CalcFailure.h"
#include "calc/CalculationSteps.h"
#include "calc/Calculator.h"
#include "calc/Messages.h"

namespace calc {

void Calculator::forceButtonClick() {
    using namespace steps;
    CalculatorState& s = state_;
    try {
        readEntry(s.ForcePressure, io_, Entry::ForcePsi);
        readEntry(s.ForceBoreSize, io_, Entry::BoreForce);
        readEntry(s.ForceRodSize, io_, Entry::RodForceText);

        const bool millimetres = io_.isSelected(MillimetreChoice::ForceMM);
        if (millimetres) s.ForceRodSize = inchesFromMillimetres(s.ForceRodSize);
        // ForceBoreSize keeps the bore as typed; only the area uses inches.
        s.ForcePistonArea =
            circleArea(millimetres ? inchesFromMillimetres(s.ForceBoreSize) : s.ForceBoreSize);
        s.ForceRodArea = circleArea(s.ForceRodSize);

        s.ForcePush = multiply(s.ForcePressure, s.ForcePistonArea);
        roundTo2Decimals(s.ForcePush);
        io_.showResult(Field::PushForce, s.ForcePush.displayText());

        s.ForceNetArea = subtract(s.ForcePistonArea, s.ForceRodArea);
        s.ForcePull = multiply(s.ForceNetArea, s.ForcePressure);
        roundTo2Decimals(s.ForcePull);
        io_.showResult(Field::PullForce, s.ForcePull.displayText());
    } catch (const ConversionError&) {
        io_.showInformation(messages::NumericOnly);
    }
}

} // namespace calc
