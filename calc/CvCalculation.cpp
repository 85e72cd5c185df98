#include "calc/CalcFailure.h"
#include "calc/CalculationSteps.h"
#include "calc/Calculator.h"
#include "calc/Constants.h"
#include "calc/CvSteps.h"
#include "calc/Messages.h"

namespace calc {

void Calculator::cvButtonClick() {
    using namespace constants;
    using steps::currencyConstant;
    CalculatorState& s = state_;
    try {
        cv::readInputs(s, io_);
        cv::computeVolume(s);
        io_.showResult(Field::VolumeText, s.CvVolume.displayText());

        if (!cv::selectCompression(s)) {
            io_.showInformation(messages::PressureOutOfBands);
            return;
        }
        cv::computeFlow(s);
        io_.showResult(Field::CfmText, s.CvFlow.displayText());

        s.CvAllowedDrop = CalcValue::fromText(io_.entryText(Entry::PSIDropText));
        // A drop of exactly zero would divide by zero below; a thousandth of a psi stands in.
        if (compare(s.CvAllowedDrop, CalcValue::fromInteger(0)) == 0)
            s.CvAllowedDrop = currencyConstant(FallbackAllowedDropCount);
        s.CvAllowedDrop = CalcValue::fromReal(s.CvAllowedDrop.toReal());

        // Cv = (Q / 22.48) * sqrt((T + 460) / (D * (P - D + 14.7))), with the downstream
        // pressure and its product with the drop held as Currency.
        const CalcValue scaledFlow = divide(s.CvFlow, currencyConstant(CvFlowFactorCount));
        const CalcValue absoluteTemperature =
            add(s.CvTemperature, CalcValue::fromInteger(RankineOffset));
        const CalcValue downstreamPressure =
            add(subtract(s.CvPressure, s.CvAllowedDrop), currencyConstant(AtmospherePsiCount));
        const CalcValue dropTimesPressure = multiply(s.CvAllowedDrop, downstreamPressure);
        const CalcValue root = squareRoot(divide(absoluteTemperature, dropTimesPressure));
        s.CvFactor = multiply(scaledFlow, root);
        roundTo3Decimals(s.CvFactor);
        io_.showResult(Field::UserDropText, s.CvFactor.displayText());
    } catch (const ConversionError&) {
        io_.showInformation(messages::NumericOnly);
    }
}

} // namespace calc
