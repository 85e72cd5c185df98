#include "calc/CalculationSteps.h"

namespace calc::steps {

void readEntry(CalcValue& target, const SheetIo& io, Entry entry) {
    target = CalcValue::fromText(io.entryText(entry));
    target = CalcValue::fromReal(target.toReal());
}

CalcValue inchesFromMillimetres(const CalcValue& millimetres) {
    return divide(millimetres, currencyConstant(254000));
}

CalcValue circleArea(const CalcValue& diameter) {
    const long double d = diameter.toReal();
    return CalcValue::fromReal(d * d * 0.785L);
}

} // namespace calc::steps
