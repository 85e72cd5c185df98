#include "calc/CalcFailure.h"
#include "calc/Calculator.h"
#include "calc/Messages.h"

namespace calc {

void Calculator::cumFlowClick() {
    CalculatorState& s = state_;
    try {
        s.FlowTotal = CalcValue::fromReal(s.FlowTotal.toReal());
        // Fails while no calculation has produced a flow: CvFlow is still Empty.
        s.FlowTotal = add(s.CvFlow, s.FlowTotal);
        io_.showResult(Field::CumCfmText, s.FlowTotal.displayText());
    } catch (const ConversionError&) {
        io_.showInformation(messages::FlowTotalWithoutFlow);
    }
}

void Calculator::resetClick() {
    state_.FlowTotal = CalcValue::fromInteger(0);
    io_.showResult(Field::CumCfmText, state_.FlowTotal.displayText());
}

} // namespace calc
