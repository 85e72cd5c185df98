/*
 * Implements arithmetic, comparison, rounding and text output for a number that may be held in
 * several kinds. Arithmetic goes through combine(), which asks ruleFor() for a rule based on both
 * operands' kinds and passes the work to the matching rule function; compare() uses the same
 * table. Results are built by the from... functions, where rounding to the stored form and the
 * range checks take place. Failures surface as exceptions, so a NaN or an infinity is not stored
 * as a Real.
 */
#include "calc/CalcValue.h"

#include "calc/CalcFailure.h"
#include "calc/NumberText.h"

#include <cmath>

namespace calc {

namespace {

using Kind = CalcValue::Kind;
using Fault = FloatingPointError::Fault;

constexpr long double countsPerUnit = 10000.0L;

enum class Operation { Add, Subtract, Multiply, Divide };
enum class Rule { Fail, Integer, Real, Currency, Text };

// The order of the tests sets precedence: Empty fails before anything else, and Currency wins over
// Text. Text with an Integer or a Real falls through to Real.
Rule ruleFor(const CalcValue& left, const CalcValue& right) {
    Kind l = left.kind();
    Kind r = right.kind();
    if (l == Kind::Empty || r == Kind::Empty) return Rule::Fail;
    if (l == Kind::Currency || r == Kind::Currency) return Rule::Currency;
    if (l == Kind::Text && r == Kind::Text) return Rule::Text;
    if (l == Kind::Integer && r == Kind::Integer) return Rule::Integer;
    return Rule::Real;
}

ConversionError emptyOperand() {
    return ConversionError("An operand has no value");
}

// Checked before dividing, because floating-point division by zero would quietly yield an
// infinity, or a NaN for 0 / 0.
long double quotient(long double dividend, long double divisor) {
    if (divisor == 0)
        throw FloatingPointError(dividend == 0 ? Fault::InvalidOperation : Fault::DivisionByZero);
    return dividend / divisor;
}

long double apply(Operation operation, long double left, long double right) {
    switch (operation) {
    case Operation::Add:
        return left + right;
    case Operation::Subtract:
        return left - right;
    case Operation::Multiply:
        return left * right;
    case Operation::Divide:
        return quotient(left, right);
    }
    return 0;
}

// An operand in ten-thousandths. Only a Text is rounded to a whole count, by its reading.
long double scaled(const CalcValue& value) {
    switch (value.kind()) {
    case Kind::Currency:
        return static_cast<long double>(value.currencyCount());
    case Kind::Text:
        return static_cast<long double>(currencyCountFromText(value.text()));
    // Integers and Reals keep their fraction of a count here; fromCurrency() rounds only the final
    // sum or difference.
    default:
        return value.toReal() * countsPerUnit;
    }
}

CalcValue realRule(Operation operation, const CalcValue& left, const CalcValue& right) {
    // Named locals fix the reading order: when neither Text is a number, the left one's error is
    // thrown.
    const long double l = left.toReal();
    const long double r = right.toReal();
    return CalcValue::fromReal(apply(operation, l, r));
}

CalcValue integerRule(Operation operation, const CalcValue& left, const CalcValue& right) {
    std::int32_t result = 0;
    // Starts as true so that Divide, which computes nothing here, goes to the Real rule: 7 / 2
    // gives 3.5. A sum such as 2000000000 + 2000000000 takes the same way and becomes the Real
    // 4000000000.
    bool overflow = true;
    switch (operation) {
    case Operation::Add:
        overflow = __builtin_add_overflow(left.integer(), right.integer(), &result);
        break;
    case Operation::Subtract:
        overflow = __builtin_sub_overflow(left.integer(), right.integer(), &result);
        break;
    case Operation::Multiply:
        overflow = __builtin_mul_overflow(left.integer(), right.integer(), &result);
        break;
    case Operation::Divide:
        break;
    }
    if (overflow) return realRule(operation, left, right);
    return CalcValue::fromInteger(result);
}

CalcValue currencyRule(Operation operation, const CalcValue& left, const CalcValue& right) {
    const bool leftIsCurrency = left.kind() == Kind::Currency;
    const bool rightIsCurrency = right.kind() == Kind::Currency;
    switch (operation) {
    case Operation::Add:
    case Operation::Subtract: {
        const long double l = scaled(left);
        const long double r = scaled(right);
        return CalcValue::fromCurrency(apply(operation, l, r));
    }
    case Operation::Multiply: {
        // Both counts carry the factor 10000, so one is divided out: 2.5 * 4 is 25000 * 40000 /
        // 10000 = 100000, which is 10.
        if (leftIsCurrency && rightIsCurrency)
            return CalcValue::fromCurrency(static_cast<long double>(left.currencyCount()) *
                                           right.currencyCount() / countsPerUnit);
        // With a single Currency, its count times the plain number is already a count: 25.4 * 3.09
        // gives 254000 * 3.09 = 784860.
        const CalcValue& currency = leftIsCurrency ? left : right;
        const CalcValue& other = leftIsCurrency ? right : left;
        return CalcValue::fromCurrency(other.toReal() * currency.currencyCount());
    }
    case Operation::Divide:
        // Both sides are in ten-thousandths, so the scale cancels and a plain Real remains: 7.5 /
        // 0.785 is 75000 / 7850, about 9.554.
        if (rightIsCurrency) {
            const long double l = scaled(left);
            return CalcValue::fromReal(quotient(l, right.currencyCount()));
        }
        // The left operand must be the Currency here, since this rule needs at least one.
        return CalcValue::fromCurrency(quotient(left.currencyCount(), right.toReal()));
    }
    return {};
}

CalcValue combine(Operation operation, const CalcValue& left, const CalcValue& right) {
    switch (ruleFor(left, right)) {
    case Rule::Fail:
        throw emptyOperand();
    case Rule::Integer:
        return integerRule(operation, left, right);
    case Rule::Real:
        return realRule(operation, left, right);
    case Rule::Currency:
        return currencyRule(operation, left, right);
    case Rule::Text:
        // Only addition joins, "12" and "3" giving "123"; the other operations read both texts as
        // numbers.
        if (operation == Operation::Add) return CalcValue::fromText(left.text() + right.text());
        return realRule(operation, left, right);
    }
    return {};
}

// The built-in <=> on long double gives a partial ordering, which does not convert to the strong
// one compare() returns.
template <typename T> std::strong_ordering order(T left, T right) {
    if (left < right) return std::strong_ordering::less;
    if (right < left) return std::strong_ordering::greater;
    return std::strong_ordering::equal;
}

// Scales, rounds to a whole number and scales back. The double nearest 2.675 lies slightly below
// it, yet times 100 it is stored as exactly 267.5, which rounds to 268 and gives 2.68. The scaled
// value must fit 32 bits, so two decimals work up to about 21.4 million. An Empty value throws in
// multiply().
void roundingStep(CalcValue& value, std::int32_t scale, long double unit) {
    const CalcValue scaledValue = multiply(value, CalcValue::fromInteger(scale));
    const std::int32_t whole = round(scaledValue.toReal());
    value = CalcValue::fromReal(whole * unit);
}

} // namespace

CalcValue CalcValue::fromText(std::string text) {
    CalcValue value;
    value.m_payload = std::move(text);
    return value;
}

CalcValue CalcValue::fromInteger(std::int32_t integer) {
    CalcValue value;
    value.m_payload = integer;
    return value;
}

CalcValue CalcValue::fromReal(long double real) {
    if (std::isnan(real)) throw FloatingPointError(Fault::InvalidOperation);
    const double stored = static_cast<double>(real);
    // Tested after narrowing, because a finite long double can still be too large for a double.
    if (std::isinf(stored)) throw FloatingPointError(Fault::Overflow);
    CalcValue value;
    value.m_payload = stored;
    return value;
}

CalcValue CalcValue::fromCurrency(long double count) {
    const long double whole = std::nearbyint(count);
    // Written as a negated range so that NaN, which fails every comparison, is rejected too. The
    // upper bound is exclusive because 2^63 itself does not fit.
    if (!(whole >= -0x1p63L && whole < 0x1p63L)) throw FloatingPointError(Fault::InvalidOperation);
    CalcValue value;
    value.m_payload = static_cast<std::int64_t>(whole);
    return value;
}

long double CalcValue::toReal() const {
    switch (kind()) {
    // Arithmetic on an Empty throws, but a direct reading gives 0, so squareRoot() of an Empty is
    // 0.
    case Kind::Empty:
        return 0;
    case Kind::Integer:
        return integer();
    case Kind::Real:
        return real();
    case Kind::Currency:
        return static_cast<long double>(currencyCount()) / countsPerUnit;
    case Kind::Text:
        return numberFromText(text());
    }
    return 0;
}

std::string CalcValue::displayText() const {
    switch (kind()) {
    case Kind::Empty:
        return {};
    case Kind::Integer:
        return integerText(integer());
    case Kind::Real:
        return realText(real());
    case Kind::Currency:
        return currencyText(currencyCount());
    case Kind::Text:
        return text();
    }
    return {};
}

CalcValue add(const CalcValue& left, const CalcValue& right) {
    return combine(Operation::Add, left, right);
}

CalcValue subtract(const CalcValue& left, const CalcValue& right) {
    return combine(Operation::Subtract, left, right);
}

CalcValue multiply(const CalcValue& left, const CalcValue& right) {
    return combine(Operation::Multiply, left, right);
}

CalcValue divide(const CalcValue& left, const CalcValue& right) {
    return combine(Operation::Divide, left, right);
}

// Two Texts are ordered by their characters, so "10" comes before "9"; a Text against a number is
// compared by value.
std::strong_ordering compare(const CalcValue& left, const CalcValue& right) {
    switch (ruleFor(left, right)) {
    case Rule::Fail:
        throw emptyOperand();
    case Rule::Integer:
        return order(left.integer(), right.integer());
    case Rule::Real: {
        const long double l = left.toReal();
        return order(l, right.toReal());
    }
    case Rule::Currency: {
        const long double l = scaled(left);
        return order(l, scaled(right));
    }
    case Rule::Text:
        return left.text() <=> right.text();
    }
    return std::strong_ordering::equal;
}

// Under the default rounding mode 0.5 gives 0, while 1.5 and 2.5 both give 2.
std::int32_t round(long double value) {
    const long double whole = std::nearbyint(value);
    if (!(whole >= -0x1p31L && whole < 0x1p31L)) throw FloatingPointError(Fault::InvalidOperation);
    return static_cast<std::int32_t>(whole);
}

CalcValue squareRoot(const CalcValue& value) {
    const long double radicand = value.toReal();
    if (radicand < 0) throw FloatingPointError(Fault::InvalidOperation);
    return CalcValue::fromReal(std::sqrt(radicand));
}

void roundTo2Decimals(CalcValue& value) {
    roundingStep(value, 100, 0.01L);
}

void roundTo3Decimals(CalcValue& value) {
    roundingStep(value, 1000, 0.001L);
}

} // namespace calc
