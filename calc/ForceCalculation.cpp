#include "calc/CalcFailure.h"
#include "calc/CalculationSteps.h"
#include "calc/Calculations.h"
#include "calc/ExtendedPrecision.h"
#include "calc/Messages.h"

namespace calc {

void Calculations::forceButtonClick() {
    const ExtendedPrecision precision;
    using namespace steps;
    CalculatorState& s = m_state;
    try {
        readEntry(s.ForcePressure, m_io, Entry::ForcePsi);
        readEntry(s.ForceBoreSize, m_io, Entry::BoreForce);
        readEntry(s.ForceRodSize, m_io, Entry::RodForceText);

        const bool millimetres = m_io.isSelected(MillimetreChoice::ForceMM);
        if (millimetres) s.ForceRodSize = inchesFromMillimetres(s.ForceRodSize);
        // ForceBoreSize keeps the bore as typed; only the area uses inches.
        s.ForcePistonArea =
            circleArea(millimetres ? inchesFromMillimetres(s.ForceBoreSize) : s.ForceBoreSize);
        s.ForceRodArea = circleArea(s.ForceRodSize);

        s.ForcePush = multiply(s.ForcePressure, s.ForcePistonArea);
        roundTo2Decimals(s.ForcePush);
        m_io.showResult(Field::PushForce, s.ForcePush.displayText());

        s.ForceNetArea = subtract(s.ForcePistonArea, s.ForceRodArea);
        s.ForcePull = multiply(s.ForceNetArea, s.ForcePressure);
        roundTo2Decimals(s.ForcePull);
        m_io.showResult(Field::PullForce, s.ForcePull.displayText());
    } catch (const ConversionError&) {
        m_io.showInformation(messages::NumericOnly);
    }
}

} // namespace calc
