#include "calc/CalcFailure.h"
#include "calc/CalculationSteps.h"
#include "calc/Calculations.h"
#include "calc/Constants.h"
#include "calc/CvSteps.h"
#include "calc/ExtendedPrecision.h"
#include "calc/Messages.h"
#include "calc/NumberText.h"

namespace calc {

void Calculations::psidButtonClick() {
    const ExtendedPrecision precision;
    using namespace constants;
    using steps::currencyConstant;
    CalculatorState& s = m_state;
    try {
        // The valve's Cv first: without it nothing shared with the Cv sheet may change.
        steps::readEntry(s.PsidValveCv, m_io, Entry::PsidCvEdit);
        cv::readInputs(s, m_io);
        cv::computeVolume(s);
        if (!cv::selectCompression(s)) {
            m_io.showInformation(messages::PressureOutOfBands);
            return;
        }
        cv::computeFlow(s);

        // drop = (T + 460) * (Q / (22.48 * Cv))^2 / (P + 14.7)
        s.PsidScaledFlow = divide(s.CvFlow, currencyConstant(CvFlowFactorCount));
        s.PsidAbsTemperature = add(CalcValue::fromInteger(RankineOffset), s.CvTemperature);
        s.PsidCvRatioSquared = divide(s.PsidValveCv, s.PsidScaledFlow);
        const long double ratio = s.PsidCvRatioSquared.toReal();
        s.PsidCvRatioSquared = CalcValue::fromReal(ratio * ratio);
        s.PsidAbsPressure = add(s.CvPressure, currencyConstant(AtmospherePsiCount));
        s.PsidDropProduct = divide(s.PsidAbsTemperature, s.PsidCvRatioSquared);
        s.PsidDrop = divide(s.PsidDropProduct, s.PsidAbsPressure);

        // Two decimals of the drop as first rounded to 15 digits through its general text.
        s.PsidResult = s.PsidDrop;
        s.PsidResult = CalcValue::fromText(generalNumberText(s.PsidResult.real()));
        s.PsidResult = CalcValue::fromReal(numberFromGeneralText(s.PsidResult.text()));
        s.PsidResult = CalcValue::fromText(twoDecimalsText(s.PsidResult.real()));
        m_io.showResult(Field::PsidEdit, s.PsidResult.text());
    } catch (const ConversionError&) {
        m_io.showInformation(messages::PressureDropNumericOnly);
    }
}

} // namespace calc
