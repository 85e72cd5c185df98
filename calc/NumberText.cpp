#include "calc/NumberText.h"

#include "calc/CalcFailure.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace calc {

namespace {

std::string& separatorSetting() {
    static std::string separator = ".";
    return separator;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// A decimal number as typed: value = sign * integer.fraction * 10^exponent.
struct DecimalText {
    bool negative = false;
    // Both views point into the text being parsed, so a DecimalText must not outlive that text.
    std::string_view integerDigits;
    std::string_view fractionDigits;
    long exponent = 0;
};

std::string_view takeDigits(std::string_view& rest) {
    std::size_t n = 0;
    while (n < rest.size() && isDigit(rest[n]))
        ++n;
    std::string_view digits = rest.substr(0, n);
    rest.remove_prefix(n);
    return digits;
}

// Which exponents a text may carry: none, only the form the display writes (E, then a sign),
// or any (e or E, optional sign).
enum class Exponent { None, Shown, Any };

std::optional<DecimalText> parseDecimal(std::string_view text, Exponent exponentForm) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);

    DecimalText number;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        number.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    number.integerDigits = takeDigits(text);
    const std::string& separator = decimalSeparator();
    // The separator can be several bytes of UTF-8, so its whole size is skipped, not one
    // character.
    if (text.starts_with(separator)) {
        text.remove_prefix(separator.size());
        number.fractionDigits = takeDigits(text);
    }
    // One side may be empty: with a point as separator, "5." and ".5" pass, but a lone sign or
    // separator does not.
    if (number.integerDigits.empty() && number.fractionDigits.empty()) return std::nullopt;

    const bool exponentFollows =
        !text.empty() && ((exponentForm != Exponent::None && text.front() == 'E') ||
                          (exponentForm == Exponent::Any && text.front() == 'e'));
    if (exponentFollows) {
        text.remove_prefix(1);
        bool negativeExponent = false;
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            negativeExponent = text.front() == '-';
            text.remove_prefix(1);
        } else if (exponentForm == Exponent::Shown) {
            // 1E5 is refused in the Shown form but accepted under Any.
            return std::nullopt;
        }
        std::string_view digits = takeDigits(text);
        if (digits.empty()) return std::nullopt;
        long exponent = 0;
        for (char c : digits) // far beyond any double either way; keeps the count bounded
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000L);
        number.exponent = negativeExponent ? -exponent : exponent;
    }
    // Anything left over makes the text invalid: a second separator, a unit, or an exponent the
    // chosen form does not allow.
    if (!text.empty()) return std::nullopt;
    return number;
}

// Power of ten of the leading non-zero digit; LONG_MIN for zero.
long leadingDigitPower(const DecimalText& number) {
    // 123 gives 2; in 0.05 the first non-zero fraction digit has index 1, which gives -2.
    std::size_t i = number.integerDigits.find_first_not_of('0');
    if (i != std::string_view::npos)
        return static_cast<long>(number.integerDigits.size() - i) - 1 + number.exponent;
    std::size_t f = number.fractionDigits.find_first_not_of('0');
    if (f != std::string_view::npos) return -static_cast<long>(f) - 1 + number.exponent;
    return LONG_MIN;
}

ConversionError notANumber() {
    return ConversionError("The text is not a number");
}

double toDouble(const DecimalText& number) {
    std::string plain;
    plain.reserve(number.integerDigits.size() + number.fractionDigits.size() + 24);
    // from_chars knows only a point as separator, so the text is rebuilt with one whatever the
    // user's setting. The sign is left out here and applied at the end.
    plain += number.integerDigits.empty() ? std::string_view("0") : number.integerDigits;
    if (!number.fractionDigits.empty()) {
        plain += '.';
        plain += number.fractionDigits;
    }
    if (number.exponent != 0) {
        plain += 'e';
        plain += std::to_string(number.exponent);
    }

    double magnitude = 0.0;
    const char* end = plain.data() + plain.size();
    auto [ptr, ec] = std::from_chars(plain.data(), end, magnitude, std::chars_format::general);
    // The power of the leading digit tells the two cases apart: 1E+400 gives 400 and throws,
    // 1E-400 gives -400 and becomes 0.
    if (ec == std::errc::result_out_of_range) {
        // Out of range either way: too large is an error, too small underflows to zero.
        if (leadingDigitPower(number) >= 0) throw ConversionError("The number is too large");
        magnitude = 0.0;
    } else if (ec != std::errc() || ptr != end) {
        throw notANumber();
    }
    return number.negative ? -magnitude : magnitude;
}

// Significant digits of a positive finite value, d.ddd x 10^exponent, correctly rounded.
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits scientificDigits(double magnitude, int significant) {
    char buffer[64];
    // The precision counts digits after the point, hence one less than asked. 1234.5 with 15
    // digits gives 123450000000000 and exponent 3.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                std::chars_format::scientific, significant - 1);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    std::size_t e = text.find('e');
    Digits out;
    for (char c : text.substr(0, e))
        if (isDigit(c)) out.digits += c;
    std::string_view exponent = text.substr(e + 1);
    // from_chars does not accept a leading plus.
    if (exponent.front() == '+') exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), out.exponent);
    return out;
}

// Adds one unit in the last place; a carry out of the first digit grows the string.
// Returns true when it grew.
bool incrementDigits(std::string& digits) {
    // Works from the last digit: 129 becomes 130, whereas 999 turns to zeros and then gains a 1 in
    // front, 1000. An empty string becomes 1, which twoDecimalsText relies on.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// Keeps the first `count` digits, a following digit of 5 or more rounding away from zero.
void roundHalfAwayFromZero(Digits& number, std::size_t count) {
    if (number.digits.size() <= count) return;
    bool up = number.digits[count] >= '5';
    number.digits.resize(count);
    // 9996 cut to three digits carries to 1000; dropping the last zero and raising the exponent
    // keeps both the length and the value right.
    if (up && incrementDigits(number.digits)) {
        number.digits.pop_back();
        ++number.exponent;
    }
}

void dropTrailingZeros(std::string& digits) {
    std::size_t last = digits.find_last_not_of('0');
    // A string of zeros keeps one digit, since writeDecimal needs a first digit to write.
    digits.resize(last == std::string::npos ? 1 : last + 1);
}

std::string writeDecimal(bool negative, const Digits& number, bool exponentForm) {
    const std::string& separator = decimalSeparator();
    const std::string& digits = number.digits;
    std::string out = negative ? "-" : "";
    // Digits 15 with exponent 20 give 1.5E+20 in exponent form. In fixed form, exponent 3 pads
    // them to 1500, exponent 0 gives 1.5 and exponent -3 gives 0.0015.
    if (exponentForm) {
        out += digits.front();
        if (digits.size() > 1) {
            out += separator;
            out.append(digits, 1);
        }
        // The sign is written for positive powers too, because the Shown form insists on one when
        // reading back.
        out += number.exponent < 0 ? "E-" : "E+";
        out += std::to_string(std::abs(number.exponent));
    } else if (number.exponent >= 0) {
        std::size_t integerLength = static_cast<std::size_t>(number.exponent) + 1;
        if (digits.size() <= integerLength) {
            out += digits;
            out.append(integerLength - digits.size(), '0');
        } else {
            out.append(digits, 0, integerLength);
            out += separator;
            out.append(digits, integerLength);
        }
    } else {
        out += '0';
        out += separator;
        out.append(static_cast<std::size_t>(-number.exponent - 1), '0');
        out += digits;
    }
    return out;
}

// A Real never holds these; shown rather than mangled should one ever get this far.
std::string nonFiniteText(double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

} // namespace

void setDecimalSeparator(std::string separator) {
    separatorSetting() = separator.empty() ? std::string(".") : std::move(separator);
}

const std::string& decimalSeparator() {
    return separatorSetting();
}

double numberFromText(std::string_view text) {
    std::optional<DecimalText> number = parseDecimal(text, Exponent::Shown);
    if (!number) throw notANumber();
    return toDouble(*number);
}

double numberFromGeneralText(std::string_view text) {
    std::optional<DecimalText> number = parseDecimal(text, Exponent::Any);
    if (!number) throw notANumber();
    return toDouble(*number);
}

// Works on the decimal digits, not through a double, so that a tie such as 1.00005 is seen
// exactly.
std::int64_t currencyCountFromText(std::string_view text) {
    std::optional<DecimalText> number = parseDecimal(text, Exponent::Shown);
    if (!number) throw notANumber();
    std::string shifted; // the digits with the point moved by the exponent
    if (number->exponent != 0) {
        // Far outside the range of a count the answer is known without moving anything.
        const long power = leadingDigitPower(*number);
        // These limits also bound the zeros added below, to four in front or eighteen behind,
        // whatever exponent was typed.
        if (power == LONG_MIN || power < -5) return 0; // below a tenth of a count
        if (power > 18) throw ConversionError("The number is too large");
        shifted = number->integerDigits;
        shifted += number->fractionDigits;
        // 1.5E+3 has its point at 4, so 15 is padded to 1500; 1.5E-2 has it at -1, so one zero
        // goes in front and the fraction becomes 015.
        long point = static_cast<long>(number->integerDigits.size()) + number->exponent;
        if (point < 0) {
            shifted.insert(0, static_cast<std::size_t>(-point), '0');
            point = 0;
        }
        const auto integerLength = static_cast<std::size_t>(point);
        if (shifted.size() < integerLength) shifted.append(integerLength - shifted.size(), '0');
        // From here on the views refer to shifted, which must not change while they are in use.
        number->integerDigits = std::string_view(shifted).substr(0, integerLength);
        number->fractionDigits = std::string_view(shifted).substr(integerLength);
        number->exponent = 0;
    }

    constexpr std::size_t places = 4;
    std::string_view fraction = number->fractionDigits;
    std::string digits(number->integerDigits);
    for (std::size_t i = 0; i < places; ++i)
        digits += i < fraction.size() ? fraction[i] : '0';
    std::string_view rest = fraction.size() > places ? fraction.substr(places) : "";

    std::uint64_t count = 0;
    for (char c : digits) {
        if (__builtin_mul_overflow(count, 10u, &count) ||
            __builtin_add_overflow(count, static_cast<unsigned>(c - '0'), &count))
            throw ConversionError("The number is too large");
    }
    bool up = false;
    // 1.00005 is a tie on the even count 10000 and stays; 1.00015 is a tie on 10001 and goes to
    // 10002; 1.000051 lies past the tie and goes up.
    if (!rest.empty()) {
        if (rest.front() == '5')
            up = rest.find_first_not_of('0', 1) != std::string_view::npos || count % 2 == 1;
        else
            up = rest.front() > '5';
    }
    if (up && __builtin_add_overflow(count, 1u, &count))
        throw ConversionError("The number is too large");

    // A negative count may reach a magnitude of 2^63, one more than a positive one.
    const std::uint64_t limit = static_cast<std::uint64_t>(INT64_MAX) + (number->negative ? 1 : 0);
    if (count > limit) throw ConversionError("The number is too large");
    // The subtraction is unsigned, because negating the lowest count as a signed value would
    // overflow.
    return number->negative ? static_cast<std::int64_t>(0 - count)
                            : static_cast<std::int64_t>(count);
}

std::string realText(double value) {
    if (value == 0.0) return "0";
    if (!std::isfinite(value)) return nonFiniteText(value);
    Digits number = scientificDigits(std::fabs(value), 15);
    dropTrailingZeros(number.digits);
    // The exponent is the one after rounding to 15 digits, so 999999999999999.9 already shows as
    // 1E+15.
    return writeDecimal(value < 0, number, number.exponent >= 15 || number.exponent < -5);
}

std::string integerText(std::int32_t value) {
    return std::to_string(value);
}

std::string currencyText(std::int64_t count) {
    std::uint64_t magnitude =
        count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    std::string fraction = std::to_string(magnitude % 10000);
    // A count of 10500 leaves 500, padded to 0500 and cut to 05, which gives 1.05.
    fraction.insert(0, 4 - fraction.size(), '0');
    fraction.resize(fraction.find_last_not_of('0') + 1); // npos + 1 == 0
    std::string out = count < 0 ? "-" : "";
    out += std::to_string(magnitude / 10000);
    if (!fraction.empty()) {
        out += decimalSeparator();
        out += fraction;
    }
    return out;
}

std::string generalNumberText(double value) {
    if (value == 0.0) return "0";
    if (!std::isfinite(value)) return nonFiniteText(value);
    Digits number = scientificDigits(std::fabs(value), 18);
    roundHalfAwayFromZero(number, 15);
    dropTrailingZeros(number.digits);
    // Switches to exponent form one power earlier than realText: 0.00001 is 1E-5 here but stays
    // fixed there.
    return writeDecimal(value < 0, number, number.exponent >= 15 || number.exponent < -4);
}

std::string twoDecimalsText(double value) {
    if (std::fabs(value) >= 1e18 || !std::isfinite(value)) return generalNumberText(value);

    // The value in hundredths: the digits down to the second decimal, rounded on the third.
    std::string hundredths;
    if (value != 0.0) {
        Digits number = scientificDigits(std::fabs(value), 18);
        // Number of digits down to the hundredths: 0.125 has exponent -1, so two are kept, 12, and
        // the following 5 makes 13. Below 0.001 it is negative and the result is zero.
        int kept = number.exponent + 3;
        if (kept >= 0) {
            std::size_t keep = static_cast<std::size_t>(kept);
            hundredths = number.digits.substr(0, keep);
            // From 1E+16 up more than the 18 digits are needed, so zeros fill the rest. At the
            // other end 0.0078125 keeps none, yet its 7 rounds the empty string up to 1, one
            // hundredth.
            if (keep > number.digits.size())
                hundredths.append(keep - number.digits.size(), '0');
            else if (keep < number.digits.size() && number.digits[keep] >= '5')
                incrementDigits(hundredths);
        }
    }
    if (hundredths.size() < 3) hundredths.insert(0, 3 - hundredths.size(), '0');

    // Tested after rounding, so that -0.001 is written as zero without a sign.
    bool zero = hundredths.find_first_not_of('0') == std::string::npos;
    std::string out = value < 0 && !zero ? "-" : "";
    out.append(hundredths, 0, hundredths.size() - 2);
    out += decimalSeparator();
    out.append(hundredths, hundredths.size() - 2);
    return out;
}

} // namespace calc
