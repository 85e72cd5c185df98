/*
 * Fills stored values from sheet entries and converts lengths and diameters, leaving kinds and
 * rounding to CalcValue.
 */
#include "calc/CalculationSteps.h"

#include "calc/Constants.h"

namespace calc::steps {

using namespace constants;

void readEntry(CalcValue& target, const SheetIo& io, Entry entry) {
    target = CalcValue::fromText(io.entryText(entry));
    target = CalcValue::fromReal(target.toReal());
}

CalcValue inchesFromMillimetres(const CalcValue& millimetres) {
    return divide(millimetres, currencyConstant(MillimetresPerInchCount));
}

// A diameter of 3.25 gives 10.5625 * 0.785 = 8.2915625.
CalcValue circleArea(const CalcValue& diameter) {
    const long double d = diameter.toReal();
    return CalcValue::fromReal(d * d * PistonAreaFactor);
}

} // namespace calc::steps
