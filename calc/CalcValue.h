#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <variant>

namespace calc {

// The tagged number of every calculation. Arithmetic runs in the x87 extended format
// (long double) and rounds once, when a result is stored: a Real to the nearest double,
// a Currency to a whole count of ten-thousandths, ties to even.
class CalcValue {
public:
    enum class Kind { Empty, Integer, Real, Currency, Text };

    CalcValue() = default;

    static CalcValue fromText(std::string text);
    static CalcValue fromInteger(std::int32_t value);
    // Throws FloatingPointError (overflow) beyond the double range.
    static CalcValue fromReal(long double value);
    // `count` in ten-thousandths; throws FloatingPointError (invalid) outside 64 bits.
    static CalcValue fromCurrency(long double count);

    void clear() { m_payload = std::monostate{}; }

    Kind kind() const { return static_cast<Kind>(m_payload.index()); }
    // The payload of the kind held; std::bad_variant_access for any other kind.
    std::int32_t integer() const { return std::get<std::int32_t>(m_payload); }
    double real() const { return std::get<double>(m_payload); }
    std::int64_t currencyCount() const { return std::get<std::int64_t>(m_payload); }
    const std::string& text() const { return std::get<std::string>(m_payload); }

    // Empty is 0; a Text is read by the text-to-number rule (ConversionError).
    long double toReal() const;
    // The text a result field shows.
    std::string displayText() const;

    friend bool operator==(const CalcValue&, const CalcValue&) = default;

private:
    // Alternatives in the order of Kind.
    std::variant<std::monostate, std::int32_t, double, std::int64_t, std::string> m_payload;
};

// Result kinds follow the operands: Empty anywhere fails (ConversionError); any Currency
// gives Currency (a Real when dividing by a Currency); two Texts add by joining; two
// Integers stay Integer unless the result leaves 32 bits; everything else is Real.
CalcValue add(const CalcValue& left, const CalcValue& right);
CalcValue subtract(const CalcValue& left, const CalcValue& right);
CalcValue multiply(const CalcValue& left, const CalcValue& right);
CalcValue divide(const CalcValue& left, const CalcValue& right);
std::strong_ordering compare(const CalcValue& left, const CalcValue& right);

// Nearest signed 32-bit integer, ties to even; invalid operation outside that range.
std::int32_t round(long double value);
// Square root in extended precision, stored as a Real; invalid operation when negative.
CalcValue squareRoot(const CalcValue& value);

// The rounding steps: the scaled value is stored as a double before the tie test, so the
// outcome follows the stored binary value, not the decimal the user typed. On failure
// `value` keeps its unrounded value.
void roundTo2Decimals(CalcValue& value);
void roundTo3Decimals(CalcValue& value);

} // namespace calc
