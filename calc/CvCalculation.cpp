#include "calc/CalcFailure.h"
#include "calc/CalculationSteps.h"
#include "calc/Calculations.h"
#include "calc/Constants.h"
#include "calc/CvSteps.h"
#include "calc/ExtendedPrecision.h"
#include "calc/Messages.h"

namespace calc {

void Calculations::cvButtonClick() {
    const ExtendedPrecision precision;
    using namespace constants;
    using steps::currencyConstant;
    CalculatorState& s = m_state;
    try {
        cv::readInputs(s, m_io);
        cv::computeVolume(s);
        m_io.showResult(Field::VolumeText, s.CvVolume.displayText());

        if (!cv::selectCompression(s)) {
            m_io.showInformation(messages::PressureOutOfBands);
            return;
        }
        cv::computeFlow(s);
        m_io.showResult(Field::CfmText, s.CvFlow.displayText());

        s.CvAllowedDrop = CalcValue::fromText(m_io.entryText(Entry::PSIDropText));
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
        m_io.showResult(Field::UserDropText, s.CvFactor.displayText());
    } catch (const ConversionError&) {
        m_io.showInformation(messages::NumericOnly);
    }
}

} // namespace calc
