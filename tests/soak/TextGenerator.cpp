#include "TextGenerator.h"

#include <iterator>

using namespace Qt::StringLiterals;

TextGenerator::TextGenerator(SeededRandom& random, QString separator)
    : m_random(random), m_separator(std::move(separator)) {}

QString TextGenerator::next() {
    struct Kind {
        double weight;
        QString (TextGenerator::*make)();
    };
    static constexpr Kind Kinds[] = {
        {6, &TextGenerator::ordinaryNumber},    // with the user's separator, mostly
        {2, &TextGenerator::smallWholeNumber},  // 0 to 129
        {1, &TextGenerator::nearRoundingLimit}, // the hundredfold at the edge of 32 bits
        {1, &TextGenerator::nearDoubleLimit},   // beyond the largest double, or tiny
        {1, &TextGenerator::almostNothing},     // a sign, a separator or a zero alone
        {1, &TextGenerator::notANumber},        // words, units, exponents, fractions
        {1, &TextGenerator::nonLatin},          // other digits, scripts and symbols
        {1, &TextGenerator::veryLong},          // thousands of digits
        {1, &TextGenerator::blanksAround},      // a number between blanks or tabs
        {5, &TextGenerator::mixture},           // any pieces of the above
    };
    return (this->*m_random.weighted(Kinds).make)();
}

QString TextGenerator::pick(std::initializer_list<const char*> texts) {
    return QString::fromUtf8(texts.begin()[m_random.below(texts.size())]);
}

QString TextGenerator::digits(std::size_t count) {
    QString out;
    for (std::size_t i = 0; i < count; ++i)
        out += QChar('0' + static_cast<int>(m_random.below(10)));
    return out;
}

// Now and then the other separator, as a user of the other convention types it.
QString TextGenerator::separator() {
    if (m_random.below(10) == 0) return m_separator == QLatin1String(".") ? u","_s : u"."_s;
    return m_separator;
}

QString TextGenerator::ordinaryNumber() {
    QString out = m_random.below(8) == 0 ? u"-"_s : u""_s;
    out += QString::number(m_random.below(m_random.below(4) == 0 ? 100000 : 200));
    if (m_random.below(2)) out += separator() + digits(1 + m_random.below(4));
    return out;
}

// Up to 129: pressures on both sides of the last band.
QString TextGenerator::smallWholeNumber() {
    return QString::number(m_random.below(130));
}

// Results whose hundredfold sits at the edge of 32 bits, and their inputs.
QString TextGenerator::nearRoundingLimit() {
    QString text = pick({"21474836.47", "21474836.475", "21474836.48", "21474836.4849",
                         "2147483.647", "2147483.648", "2147483647", "2147483648", "4294967296",
                         "46340.95", "46341", "214748364.7", "0.01", "0.005"});
    if (m_random.below(3) == 0) text.prepend(u'-');
    return text.replace(QLatin1Char('.'), m_separator);
}

// 1e308-ish typed in plain digits, on both sides of the largest double, and the tiniest.
QString TextGenerator::nearDoubleLimit() {
    switch (m_random.below(4)) {
    case 0:
        return u"1"_s + QString(300 + m_random.below(10), u'0');
    case 1:
        return u"17976931348623157"_s + QString(292, u'0');
    case 2:
        return u"17976931348623159"_s + QString(292, u'0');
    default:
        return u"0"_s + m_separator + QString(300 + m_random.below(30), u'0') + u"1"_s;
    }
}

QString TextGenerator::almostNothing() {
    return pick({"", " ", "-", "+", ".", ",", "0", "-0", "00", "0.0", "0,0"});
}

QString TextGenerator::notANumber() {
    return pick({"abc", "60 psi", "1e3", "1E+15", "1,5E-6", "nan", "inf", "-inf", "0x10", "1,000",
                 "1 000", "--1", "- 1", "1.2.3", "½", "1/2"});
}

QString TextGenerator::nonLatin() {
    return pick({"\u0661\u0662", "\u0663\u066B\u0665", "\uFF11\uFF12", "\u00BD", "\u03A9",
                 "\u65E5\u672C", "\u0416", "\U0001F600", "5\u00A0000",
                 "\u2212"
                 "5",
                 "\u200B7", "\u0660"});
}

QString TextGenerator::veryLong() {
    const std::size_t length = 1000 + m_random.below(40000);
    switch (m_random.below(3)) {
    case 0:
        return digits(length);
    case 1:
        return u"0"_s + m_separator + digits(length);
    default:
        return QString(static_cast<qsizetype>(length),
                       QChar(static_cast<char16_t>(0x0661 + m_random.below(9))));
    }
}

QString TextGenerator::blanksAround() {
    return pick({" ", "  ", "\t", ""}) + ordinaryNumber() + pick({" ", "\t", ""});
}

QString TextGenerator::mixture() {
    static const char* const pieces[] = {"1", "2", "5", "9", "0", ".",      ",",      "-",
                                         "+", " ", "e", "E", "x", "\u066B", "\u0661", "\u00E9"};
    QString out;
    for (std::size_t i = 1 + m_random.below(12); i > 0; --i)
        out += QString::fromUtf8(pieces[m_random.below(std::size(pieces))]);
    return out;
}
