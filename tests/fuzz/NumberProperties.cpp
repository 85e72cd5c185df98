/*
 * Checks the reading, display and arithmetic of calculation values against rules that must hold
 * for any input bytes. checkInput() cuts the input into entry texts and, under each decimal
 * separator in turn, checks how they read and then what the operations do with operands made from
 * them. Calls under test mostly go through attempt(), which counts them and sorts their endings
 * into three outcomes. A broken rule throws a Violation, which checkInput() catches and returns as
 * a message, so an empty result means that every rule held. The separator is a global setting, so
 * the readings and texts compared with each other must be made under the same one.
 */
#include "NumberProperties.h"

#include "calc/CalcFailure.h"
#include "calc/CalcValue.h"
#include "calc/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <optional>
#include <vector>

namespace fuzz {

namespace {

using calc::CalcValue;
using Kind = CalcValue::Kind;

// Counts the calls made through attempt() over the whole run, and is not reset between inputs. It
// is a plain integer without synchronisation, so the checks belong on one thread.
std::uint64_t operations = 0;

// Thrown by the checks only; deliberately no std::exception, so no handler of the code under
// test can mistake it for one of its own.
struct Violation {
    std::string what;
};

// Makes arbitrary bytes fit for a one-line message: a line break becomes \x0A, and after 120 input
// bytes the text is cut and its full length added.
std::string printable(std::string_view text) {
    constexpr std::size_t shownBytes = 120;
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < shownBytes; ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and the shift below would
        // index outside the digit table.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            static const char hex[] = "0123456789ABCDEF";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    if (text.size() > shownBytes) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

// The separator is part of the message because the same text can pass under one separator and fail
// under another. Being noreturn, it lets callers end a branch with it and return no value there.
[[noreturn]] void violated(const std::string& what, std::string_view subject) {
    throw Violation{what + " [" + printable(subject) + "] with separator \"" +
                    printable(calc::decimalSeparator()) + "\""};
}

// The endings a call may have: it returned, raised a ConversionError or raised a
// FloatingPointError. Anything else is a violation and has no value here.
enum class Outcome { Value, Conversion, FloatingPoint };

// Runs one call of the code under test: it may return or fail in one of the two documented
// ways, nothing else.
template <typename Call> Outcome attempt(const char* name, std::string_view subject, Call&& call) {
    // Counted before the call, so calls that fail are included.
    ++operations;
    try {
        call();
        return Outcome::Value;
    } catch (const calc::ConversionError&) {
        // Handlers are tried in the order written, so the two specific types must stay above
        // std::exception or they could be swallowed by it.
        return Outcome::Conversion;
    } catch (const calc::FloatingPointError& failure) {
        // The text must be the one that belongs to the fault code. A Violation thrown from within
        // a handler is not caught by the handlers beside it, so it passes the catch-all below and
        // reaches checkInput().
        if (std::strcmp(failure.what(), calc::FloatingPointError::message(failure.fault())) != 0)
            violated(std::string(name) + " raised a floating-point failure with a stray message",
                     subject);
        return Outcome::FloatingPoint;
    } catch (const std::exception& failure) {
        violated(std::string(name) + " raised " + failure.what(), subject);
    } catch (...) {
        violated(std::string(name) + " raised something that is no exception", subject);
    }
}

// True when the 15 significant digits the display writes are enough to give the value back.
bool hasAtMost15Digits(double value) {
    char buffer[64];
    // One digit before the point and 14 after it make 15. The value 0.1 comes back unchanged,
    // while 0.1 + 0.2 is written as 3.00000000000000e-01, reads as 0.3 and so differs.
    auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    // from_chars leaves its target alone on failure, and NaN equals nothing, so a failed reading
    // counts as "not enough digits". This happens for the largest double, whose 15-digit form is
    // rounded up beyond the range.
    double back = std::numeric_limits<double>::quiet_NaN();
    std::from_chars(buffer, written.ptr, back);
    return back == value;
}

std::string describe(double value) {
    char buffer[64];
    // Without a precision to_chars writes the shortest form that reads back exactly, so the value
    // in a message identifies the double.
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

void checkRealDisplay(double value, std::string_view subject) {
    std::string shown;
    // Showing a value must work for each one passed in, whatever its number of digits.
    if (attempt("realText", subject, [&] { shown = calc::realText(value); }) != Outcome::Value)
        violated("realText failed on " + describe(value), subject);
    // A value with more digits loses some of them in the display, so the reading back below cannot
    // be demanded of it. The general and two-decimal texts are skipped for it as well.
    if (!hasAtMost15Digits(value)) return;
    double back = 0;
    if (attempt("numberFromText", shown, [&] { back = calc::numberFromText(shown); }) !=
        Outcome::Value)
        violated("the display text \"" + printable(shown) + "\" of " + describe(value) +
                     " does not read back",
                 subject);
    if (back != value)
        violated("the display text \"" + printable(shown) + "\" of " + describe(value) +
                     " reads back as " + describe(back),
                 subject);

    std::string general;
    if (attempt("generalNumberText", subject, [&] { general = calc::generalNumberText(value); }) !=
        Outcome::Value)
        violated("generalNumberText failed on " + describe(value), subject);
    // The comparison comes second, so `back`, which still holds the earlier reading, is looked at
    // only after a new one has succeeded.
    if (attempt("numberFromGeneralText", general,
                [&] { back = calc::numberFromGeneralText(general); }) != Outcome::Value ||
        back != value)
        violated("the general text \"" + printable(general) + "\" of " + describe(value) +
                     " does not read back",
                 subject);

    std::string twoDecimals;
    // Only success is asked for here: two decimals may drop digits, as with 1.239, so the text
    // need not read back.
    if (attempt("twoDecimalsText", subject, [&] { twoDecimals = calc::twoDecimalsText(value); }) !=
        Outcome::Value)
        violated("twoDecimalsText failed on " + describe(value), subject);
}

// A currency is a count of ten-thousandths, so 12.5 is 125000. Counts are integers and must come
// back exactly, with none of the allowance that is made for doubles.
void checkCurrencyDisplay(std::int64_t count, std::string_view subject) {
    const std::string shown = calc::currencyText(count);
    std::int64_t back = 0;
    if (attempt("currencyCountFromText", shown,
                [&] { back = calc::currencyCountFromText(shown); }) != Outcome::Value ||
        back != count)
        violated("the currency text \"" + shown + "\" does not read back", subject);
}

// The entry rule, its currency reading and their displays.
void checkReading(std::string_view text) {
    double number = 0;
    const bool isNumber = attempt("numberFromText", text,
                                  [&] { number = calc::numberFromText(text); }) == Outcome::Value;
    double general = 0;
    const bool isGeneral = attempt("numberFromGeneralText", text, [&] {
                               general = calc::numberFromGeneralText(text);
                           }) == Outcome::Value;
    if (isNumber) {
        if (!std::isfinite(number)) violated("numberFromText read " + describe(number), text);
        // The pressure drop reads its own text with the general rule: it must take every entry.
        if (!isGeneral || general != number)
            violated("numberFromGeneralText disagrees with numberFromText", text);
        checkRealDisplay(number, text);
    } else if (isGeneral && !std::isfinite(general)) {
        violated("numberFromGeneralText read " + describe(general), text);
    }

    std::int64_t count = 0;
    if (attempt("currencyCountFromText", text,
                [&] { count = calc::currencyCountFromText(text); }) == Outcome::Value) {
        // Currency is the narrower reading, so a text may be a number without being a currency,
        // but not the reverse.
        if (!isNumber) violated("a currency was read from a text that is no number", text);
        // The decimal value to 4 places, so within half a ten-thousandth of the nearest double
        // (give or take that double's own rounding).
        const long double difference =
            std::fabs(static_cast<long double>(count) / 10000.0L - number);
        // For "1.23456" the count is 12346, which is 0.00004 away and passes. The first term
        // allows for a tie such as 1.00005, with a trace added for long double rounding. The
        // second grows with the number: near 9e14 neighbouring doubles lie 0.125 apart, so half a
        // ten-thousandth alone would reject correct readings.
        if (difference > 0.00005L * (1 + 0x1p-60L) + std::fabs(number) * 0x1p-52L)
            violated("the currency reading " + std::to_string(count) +
                         " is not the number to 4 decimals",
                     text);
        checkCurrencyDisplay(count, text);
    }
}

// The kinds worth trying for one operand text: the text itself, what the calculations would
// read from it, and values taken straight from its bytes (any double, count or integer).
std::vector<CalcValue> operandsFrom(std::string_view text) {
    // Empty and Text are there for any input, so the list has at least two entries and
    // checkOperations() can take a remainder by its size. With all the additions below it reaches
    // eight.
    std::vector<CalcValue> operands{CalcValue(), CalcValue::fromText(std::string(text))};
    try {
        const double number = calc::numberFromText(text);
        operands.push_back(CalcValue::fromReal(number));
        // The range is tested before the cast, because converting a double that does not fit into
        // an int32 is undefined. "7" adds a Real and an Integer, "2.5" just the Real.
        if (number >= -2147483648.0 && number <= 2147483647.0 && number == std::trunc(number))
            operands.push_back(CalcValue::fromInteger(static_cast<std::int32_t>(number)));
    } catch (const std::runtime_error&) {
    }
    // A separate try block, so that a failure of one reading does not cost the operands of the
    // other.
    try {
        operands.push_back(
            CalcValue::fromCurrency(static_cast<long double>(calc::currencyCountFromText(text))));
    } catch (const std::runtime_error&) {
    }
    // Raw bytes reach values that few entry texts would give, such as tiny fractions or extreme
    // counts. memcpy is used since the text need not be aligned for these types.
    if (text.size() >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, text.data(), sizeof raw);
        // Infinities and NaN are left out, because checkValue() treats a Real holding one as a
        // violation.
        if (std::isfinite(raw)) operands.push_back(CalcValue::fromReal(raw));
        std::int64_t count = 0;
        std::memcpy(&count, text.data(), sizeof count);
        operands.push_back(CalcValue::fromCurrency(static_cast<long double>(count)));
        std::int32_t integer = 0;
        // The integer is taken from the end of the text, so with 12 bytes or more it varies
        // independently of the double and the count, which share the first eight.
        std::memcpy(&integer, text.data() + text.size() - sizeof integer, sizeof integer);
        operands.push_back(CalcValue::fromInteger(integer));
    }
    return operands;
}

// The kind is named along with the value because the operations depend on it: the same number as
// Integer, Real or Currency can give results of different kinds.
std::string describe(const CalcValue& value) {
    switch (value.kind()) {
    case Kind::Empty:
        return "Empty";
    case Kind::Integer:
        return "Integer " + std::to_string(value.integer());
    case Kind::Real:
        return "Real " + describe(value.real());
    case Kind::Currency:
        return "Currency count " + std::to_string(value.currencyCount());
    case Kind::Text:
        return "Text \"" + printable(value.text()) + "\"";
    }
    return "?";
}

// A value the calculations may store: a Real is always finite, and every kind shows a text
// that reads back as the same value.
void checkValue(const CalcValue& value, std::string_view subject) {
    switch (value.kind()) {
    case Kind::Real:
        if (!std::isfinite(value.real()))
            violated("a Real holds " + describe(value.real()), subject);
        checkRealDisplay(value.real(), subject);
        break;
    case Kind::Currency:
        checkCurrencyDisplay(value.currencyCount(), subject);
        break;
    // Every int32 is exact as a double, so the comparison needs no tolerance.
    case Kind::Integer: {
        const std::string shown = value.displayText();
        double back = 0;
        if (attempt("numberFromText", shown, [&] { back = calc::numberFromText(shown); }) !=
                Outcome::Value ||
            back != value.integer())
            violated("the integer text \"" + shown + "\" does not read back", subject);
        break;
    }
    // Neither kind holds a number of its own, so there is nothing to read back.
    case Kind::Empty:
    case Kind::Text:
        break;
    }
}

void checkRounding(const CalcValue& operand, const std::string& subject) {
    for (int decimals : {2, 3}) {
        // The rounding steps change their argument in place, so a copy is rounded and the operand
        // stays available for comparison and for the second pass.
        CalcValue value = operand;
        const Outcome outcome = attempt("rounding step", subject, [&] {
            if (decimals == 2)
                calc::roundTo2Decimals(value);
            else
                calc::roundTo3Decimals(value);
        });
        if (outcome != Outcome::Value) {
            // A step that fails must leave its value exactly as it was, kind included as far as
            // the comparison covers it.
            if (!(value == operand)) violated("a failed rounding step changed its value", subject);
            continue;
        }
        // A successful step yields a Real whatever kind went in, Integer and Currency included.
        if (value.kind() != Kind::Real)
            violated("a rounding step gave " + describe(value), subject);
        checkValue(value, subject);
        // The display of a rounded value has no more decimals than it was rounded to.
        const std::string shown = value.displayText();
        const std::size_t separator = shown.find(calc::decimalSeparator());
        // An exponent would hide the number of decimals, so it is refused. Otherwise the bytes
        // after the separator are counted: "12.345" has 6 - 2 - 1 = 3. The separator's own length
        // is subtracted because it may be longer than one byte. A text without a separator has no
        // decimals and passes.
        if (shown.find('E') != std::string::npos ||
            (separator != std::string::npos &&
             shown.size() - separator - calc::decimalSeparator().size() >
                 static_cast<std::size_t>(decimals)))
            violated("a value rounded to " + std::to_string(decimals) + " decimals shows \"" +
                         shown + "\"",
                     subject);
    }
}

void checkUnary(const CalcValue& operand) {
    const std::string subject = describe(operand);
    checkValue(operand, subject);
    long double real = 0;
    if (attempt("toReal", subject, [&] { real = operand.toReal(); }) == Outcome::Value) {
        // The conversion may fail in either documented way, but once it succeeds the number must
        // be finite, and only then is round() tried with it.
        if (!std::isfinite(real)) violated("toReal gave a non-finite number", subject);
        // The outcome is not looked at; attempt() itself already rejects any ending other than the
        // documented ones.
        attempt("round", subject, [&] { (void)calc::round(real); });
    }
    CalcValue root;
    if (attempt("squareRoot", subject, [&] { root = calc::squareRoot(operand); }) == Outcome::Value)
        checkValue(root, subject);
    checkRounding(operand, subject);
}

void checkBinary(const CalcValue& left, const CalcValue& right) {
    const std::string subject = describe(left) + ", " + describe(right);
    const bool hasEmpty = left.kind() == Kind::Empty || right.kind() == Kind::Empty;
    const bool hasCurrency = left.kind() == Kind::Currency || right.kind() == Kind::Currency;

    using Operation = CalcValue (*)(const CalcValue&, const CalcValue&);
    // A table lets the four operations share one set of rules; the pointer is also compared below
    // to single out division.
    static constexpr struct {
        const char* name;
        Operation operation;
    } operations[] = {{"add", calc::add},
                      {"subtract", calc::subtract},
                      {"multiply", calc::multiply},
                      {"divide", calc::divide}};
    for (const auto& [name, operation] : operations) {
        CalcValue result;
        const Outcome outcome =
            attempt(name, subject, [&, op = operation] { result = op(left, right); });
        // This applies before any other rule, so an Empty paired with a Currency, or a zero
        // divisor beside an Empty, must still end as a conversion failure.
        if (hasEmpty && outcome != Outcome::Conversion)
            violated(std::string(name) + " of an Empty operand did not fail as a conversion",
                     subject);
        if (outcome != Outcome::Value) continue;
        // Currency is contagious with one exception: dividing by a Currency gives a Real, even
        // when the left side is a Currency too. A Currency divided by a Real stays a Currency.
        const bool divisionByCurrency = operation == calc::divide && right.kind() == Kind::Currency;
        if (hasCurrency && result.kind() != (divisionByCurrency ? Kind::Real : Kind::Currency))
            violated(std::string(name) + " gave " + describe(result), subject);
        // A result has to meet the same demands as an operand, because the calculations may store
        // it and use it again.
        checkValue(result, subject + " " + name);
    }
    const Outcome compared = attempt("compare", subject, [&] { (void)calc::compare(left, right); });
    if (hasEmpty && compared != Outcome::Conversion)
        violated("compare with an Empty operand did not fail as a conversion", subject);
}

// Every pair of operand kinds, or the one pair that `pick` chooses.
void checkOperations(std::string_view left, std::string_view right,
                     std::optional<std::size_t> pick) {
    const std::vector<CalcValue> lefts = operandsFrom(left);
    const std::vector<CalcValue> rights = operandsFrom(right);
    if (pick) {
        // One number is split into two indices, the remainder for the left list and the quotient
        // for the right. With 5 left and 3 right operands, 13 picks left 13 % 5 = 3 and right 13 /
        // 5 % 3 = 2.
        const CalcValue& l = lefts[*pick % lefts.size()];
        const CalcValue& r = rights[*pick / lefts.size() % rights.size()];
        checkUnary(l);
        checkUnary(r);
        checkBinary(l, r);
        return;
    }
    for (const CalcValue& l : lefts) {
        checkUnary(l);
        for (const CalcValue& r : rights)
            checkBinary(l, r);
    }
}

// Puts the separator back to "." when checkInput() ends, by whichever way it leaves, so that one
// input cannot influence the next.
class SeparatorReset {
public:
    ~SeparatorReset() { calc::setDecimalSeparator("."); }
};

} // namespace

std::string checkInput(std::string_view input, Operands operands) {
    // The whole input is one entry text; a line break splits it into two operand texts (one
    // text alone meets itself).
    const std::size_t lineBreak = input.find('\n');
    // Without a line break the position is npos, and substr() then returns the whole input. Only
    // the first break splits: "1\n2\n3" gives "1" and "2\n3".
    const std::string_view left = input.substr(0, lineBreak);
    const std::string_view right =
        lineBreak == std::string_view::npos ? left : input.substr(lineBreak + 1);

    SeparatorReset reset;
    try {
        // The last byte picks the operand kinds, so that the fuzzer can steer them.
        std::size_t pick = input.empty() ? 0 : static_cast<unsigned char>(input.back());
        for (std::string_view separator : Separators) {
            // The separator must be set before the operands are built, since the same text may
            // read as a different number, or as none, under another one.
            calc::setDecimalSeparator(std::string(separator));
            // The input is also read as a whole with its line break in it, which the reading
            // functions must handle like any other text.
            checkReading(input);
            if (lineBreak != std::string_view::npos) {
                checkReading(left);
                checkReading(right);
            }
            checkOperations(left, right,
                            operands == Operands::AllKinds ? std::nullopt
                                                           : std::optional<std::size_t>(pick));
            // A last byte of 65 gives 65, then 458, then 3209 for as many separators as there are.
            // Overflow would merely wrap, as the type is unsigned.
            pick = pick * 7 + 3; // another pair under the next separator
        }
    } catch (const Violation& violation) {
        return violation.what;
    }
    return {};
}

// The total so far across all inputs, counting the calls that ended in a failure as well.
std::uint64_t operationsRun() {
    return operations;
}

} // namespace fuzz
