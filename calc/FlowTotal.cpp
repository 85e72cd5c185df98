#include "calc/CalcFailure.h"
#include "calc/Calculations.h"
#include "calc/ExtendedPrecision.h"
#include "calc/Messages.h"

namespace calc {

void Calculations::cumFlowClick() {
    const ExtendedPrecision precision;
    CalculatorState& s = m_state;
    try {
        s.FlowTotal = CalcValue::fromReal(s.FlowTotal.toReal());
        // Fails while no calculation has produced a flow: CvFlow is still Empty.
        s.FlowTotal = add(s.CvFlow, s.FlowTotal);
        m_io.showResult(Field::CumCfmText, s.FlowTotal.displayText());
    } catch (const ConversionError&) {
        m_io.showInformation(messages::FlowTotalWithoutFlow);
    }
}

void Calculations::resetClick() {
    const ExtendedPrecision precision;
    m_state.FlowTotal = CalcValue::fromInteger(0);
    m_io.showResult(Field::CumCfmText, m_state.FlowTotal.displayText());
}

} // namespace calc
