#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers as the user types and reads them. Nothing here looks at the C or C++ global
// locale: the only local convention is the decimal separator, set once by the window.
namespace calc {

// UTF-8; "." until the window sets the user's own. An empty separator is taken as ".".
void setDecimalSeparator(std::string separator);
const std::string& decimalSeparator();

// A plain decimal number: optional blanks (space, tab) around it, an optional sign, digits
// with at most one decimal separator and at least one digit. The exponent form the display
// writes ("E" and a signed power: 1E+15, 1,5E-6) is read too, so that every shown number
// reads back. Anything else (grouping, other exponents, units, letters) and a value beyond
// the double range throw ConversionError. The result is the nearest double; a value below
// the smallest denormal becomes 0.
double numberFromText(std::string_view text);

// The same rule straight into ten-thousandths: the decimal value rounded to 4 decimals,
// ties to even, as a signed 64-bit count (ConversionError when it does not fit).
std::int64_t currencyCountFromText(std::string_view text);

// How results are shown: 15 significant digits, no grouping, no trailing zeros, the
// decimal separator, exponent form from 1E+15 up and below 1E-5.
std::string realText(double value);
std::string integerText(std::int32_t value);
std::string currencyText(std::int64_t count);

// The general 15-digit text of the pressure drop: the 18-digit decimal form rounded at the
// 15th digit with halves away from zero, fixed notation from 0.0001 to below 1E+15.
std::string generalNumberText(double value);
// Reads back what generalNumberText writes, exponent form included.
double numberFromGeneralText(std::string_view text);
// At least one integer digit and exactly two decimals, taken from the 18-digit decimal
// form with halves away from zero; from 1E+18 up the general text instead.
std::string twoDecimalsText(double value);

} // namespace calc
