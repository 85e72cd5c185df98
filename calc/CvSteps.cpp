/*
 * Turns the typed cylinder data into an air flow in stages that share one CalculatorState. The
 * entries come first, then the volume, the compression ratio and last the flow; each stage reads
 * what earlier ones stored, so the order matters. A caller must stop when selectCompression
 * returns false, or computeFlow would use a ratio left from before.
 */
#include "calc/CvSteps.h"

#include "calc/CalculationSteps.h"
#include "calc/Constants.h"

namespace calc::cv {

using namespace constants;
using steps::currencyConstant;
using steps::readEntry;

void readInputs(CalculatorState& s, const SheetIo& io) {
    readEntry(s.CvPressure, io, Entry::Psi2Text);
    readEntry(s.CvTemperature, io, Entry::TempText);
    readEntry(s.CvBore, io, Entry::BoreText);
    // Converted in place, so computeVolume can take the bore as inches without asking for the
    // unit.
    if (io.isSelected(MillimetreChoice::boremm)) s.CvBore = steps::inchesFromMillimetres(s.CvBore);
    readEntry(s.CvStroke, io, Entry::StrokeText);
    readEntry(s.CvTime, io, Entry::TimeText);
    readEntry(s.CvCylinders, io, Entry::NumCylText);
}

void computeVolume(CalculatorState& s) {
    s.CvVolume = multiply(steps::circleArea(s.CvBore), s.CvStroke);
    s.CvVolume = multiply(s.CvVolume, s.CvCylinders);
    roundTo2Decimals(s.CvVolume);
}

bool selectCompression(CalculatorState& s) {
    bool found = false;
    // Every band is tested and a later one wins, so a boundary belongs to the band above it.
    for (std::int32_t row = 0; row < static_cast<std::int32_t>(PressureBandTable.size()); ++row) {
        const CalcValue low = CalcValue::fromInteger(PressureBandWidthPsi * row);
        const CalcValue high = CalcValue::fromInteger(PressureBandWidthPsi * (row + 1));
        // With 10 psi bands, a pressure of 20 passes for rows 1 and 2 and ends with 3.0.
        if (compare(s.CvPressure, low) >= 0 && compare(s.CvPressure, high) <= 0) {
            s.CvCompression = CalcValue::fromReal(PressureBandTable[static_cast<std::size_t>(row)]);
            found = true;
        }
    }
    return found;
}

void computeFlow(CalculatorState& s) {
    const CalcValue cubicInches = multiply(s.CvVolume, s.CvCompression);
    const CalcValue divisor = multiply(s.CvTime, currencyConstant(CubicInchesPerSecondPerCfmCount));
    s.CvFlow = divide(cubicInches, divisor);
    roundTo2Decimals(s.CvFlow);
}

} // namespace calc::cv
