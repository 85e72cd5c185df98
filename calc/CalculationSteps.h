#pragma once

#include "calc/CalcValue.h"
#include "calc/SheetIo.h"

// Steps that more than one calculation takes.
namespace calc::steps {

// The target first holds the entry's text, then the number read from it. When the text is
// not a number, ConversionError leaves the target holding the text.
void readEntry(CalcValue& target, const SheetIo& io, Entry entry);

// Millimetres to inches: divided by Currency 25.4, a Real at full precision.
CalcValue inchesFromMillimetres(const CalcValue& millimetres);

// Diameter squared times the extended constant 0.785, rounded once into a Real.
CalcValue circleArea(const CalcValue& diameter);

// Currency constants by their exact count of ten-thousandths (see Constants.h).
inline CalcValue currencyConstant(std::int64_t count) {
    return CalcValue::fromCurrency(static_cast<long double>(count));
}

} // namespace calc::steps
