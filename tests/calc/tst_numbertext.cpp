#include "CalcTestSupport.h"

#include <QtTest>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <string_view>

using namespace Qt::StringLiterals;

using namespace calctest;

// The slots run one after another in a single process, so a separator or locale left behind by one
// of them would reach the next.
class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void numberFromText_data();
    void numberFromText();
    void veryLongTexts();
    void shownNumbersReadBack_data();
    void shownNumbersReadBack();
    void ignoresGlobalLocale();
    void currencyCountFromText_data();
    void currencyCountFromText();
    void realText_data();
    void realText();
    void currencyText_data();
    void currencyText();
    void generalNumberText_data();
    void generalNumberText();
    void generalTextReadsBack();
    void twoDecimalsText_data();
    void twoDecimalsText();
};

void TestNumberText::numberFromText_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("expected");

    // The double parameter turns whole numbers such as 60 into the type of the "expected" column.
    // A bare int streamed into the row would not match that column.
    auto accept = [](const char* name, const char* sep, const QString& text, double value) {
        QTest::newRow(name) << QString::fromUtf8(sep) << text << true << value;
    };
    // Refused texts expect 0.0 because the check starts from that value and a failed call assigns
    // nothing.
    auto reject = [](const char* name, const char* sep, const QString& text) {
        QTest::newRow(name) << QString::fromUtf8(sep) << text << false << 0.0;
    };

    accept("60", ".", u"60"_s, 60);
    accept("1.5", ".", u"1.5"_s, 1.5);
    accept("0.625", ".", u"0.625"_s, 0.625);
    accept("-3", ".", u"-3"_s, -3);
    accept("plus sign", ".", u"+4"_s, 4);
    accept("no integer digits", ".", u".5"_s, 0.5);
    accept("no decimals", ".", u"5."_s, 5);
    accept("blanks around", ".", u" \t2.5 \t"_s, 2.5);
    accept("leading zeros", ".", u"007"_s, 7);
    accept("0.1 is the nearest double", ".", u"0.1"_s, 0.1);
    // 9007199254740993 is 2^53 + 1 and lies midway between two doubles, so the even one below is
    // taken. The next row adds a digit 24 places after the point, which must still push the result
    // up to ...994, so late digits may not be dropped.
    accept("halfway rounds to even", ".", u"9007199254740993"_s, 9007199254740992.0);
    accept("above halfway", ".", u"9007199254740993.000000000000000000000001"_s,
           9007199254740994.0);
    // 18 digits and 291 zeros make a 309-digit number, 1.7976931348623157E+308. The last refused
    // row, 1E+309, is past that limit.
    accept("largest double", ".", u"179769313486231570"_s + QString(291, u'0'), DBL_MAX);
    accept("denormal", ".", u"0."_s + QString(323, u'0') + u"5"_s, 4.9406564584124654e-324);
    // A number too small for a double becomes zero and is not an error, unlike one that is too
    // large.
    accept("below the smallest denormal", ".", u"0."_s + QString(400, u'0') + u"1"_s, 0.0);
    accept("comma", ",", u"0,625"_s, 0.625);
    accept("comma, negative", ",", u"-1,5"_s, -1.5);
    // This separator takes two bytes in UTF-8, so the reader has to match it as a string and not
    // as a single char.
    accept("two-byte separator", "\u066B", u"1\u066B5"_s, 1.5);
    // Exponents are read just in the form the display writes: a capital E, a sign and digits. That
    // is why "1E3", "1e+15" and "1E+" are refused further down.
    accept("exponent as shown", ".", u"1E+15"_s, 1e15);
    accept("small exponent as shown, comma", ",", u"-1,5E-6"_s, -1.5e-6);

    reject("empty", ".", u""_s);
    reject("blanks only", ".", u"  "_s);
    reject("letters", ".", u"abc"_s);
    reject("unit", ".", u"60 psi"_s);
    reject("comma with a point separator", ".", u"1,5"_s);
    reject("point with a comma separator", ",", u"1.5"_s);
    // Group marks are refused rather than skipped; otherwise "1,000" could be read as 1000 here
    // and as 1 under a comma separator.
    reject("grouping", ".", u"1,000"_s);
    reject("blank grouping", ".", u"1 000"_s);
    reject("exponent", ".", u"1e3"_s);
    reject("capital exponent", ".", u"1E3"_s);
    reject("small e with sign", ".", u"1e+15"_s);
    reject("exponent without digits", ".", u"1E+"_s);
    reject("inf", ".", u"inf"_s);
    reject("nan", ".", u"nan"_s);
    reject("hex", ".", u"0x10"_s);
    reject("two separators", ".", u"1.2.3"_s);
    reject("separator only", ".", u"."_s);
    reject("sign only", ".", u"-"_s);
    reject("two signs", ".", u"--1"_s);
    reject("blank after sign", ".", u"- 1"_s);
    reject("arabic-indic digits", ".", u"\u0661\u0662"_s);
    reject("fullwidth digits", ".", u"\uFF11"_s);
    reject("too large for a double", ".", u"1"_s + QString(309, u'0'));
}

void TestNumberText::numberFromText() {
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, expected);

    SeparatorScope scope(separator);
    double value = 0.0;
    // The value is assigned inside the lambda, so it keeps its 0.0 when the call fails and the
    // last comparison holds for refused texts too.
    QString failure = failureOf([&] { value = calc::numberFromText(text.toStdString()); });
    QCOMPARE(failure, accepted ? QString() : QStringLiteral("conversion"));
    QCOMPARE(exact(value), exact(expected));
}

// Length alone must not make a text fail: 10000 nines are refused for their size, while 10000
// zeros before the last digit simply round that digit away. The negative case expects minus zero.
void TestNumberText::veryLongTexts() {
    const std::string nines(10000, '9');
    QCOMPARE(failureOf([&] { calc::numberFromText(nines); }), QStringLiteral("conversion"));
    QCOMPARE(exact(calc::numberFromText("0." + std::string(10000, '0') + "1")), exact(0.0));
    QCOMPARE(exact(calc::numberFromText("1." + std::string(10000, '0') + "1")), exact(1.0));
    QCOMPARE(exact(calc::numberFromText("-0." + std::string(10000, '0') + "1")), exact(-0.0));
}

// Whatever the display writes for a number of up to 15 digits is read as that number again,
// the exponent forms included.
void TestNumberText::shownNumbersReadBack_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("separator");
    for (const char* separator : {".", ","}) {
        auto row = [separator](const char* name, double value) {
            // The separator is part of the name because the same values run once with each
            // separator.
            QTest::addRow("%s, '%s'", name, separator) << value << QString::fromUtf8(separator);
        };
        row("188.4", 188.4);
        row("1E+15", 1e15);
        row("-1.5E+17", -1.5e17);
        row("1.5E-6", 1.5e-6);
        row("1E+308", 1e308);
        // Shown with 15 digits this becomes 4.94065645841247E-324, which still has to find its way
        // back to the smallest double above zero.
        row("smallest denormal", 4.9406564584124654e-324);
    }
}

void TestNumberText::shownNumbersReadBack() {
    QFETCH(double, value);
    QFETCH(QString, separator);
    SeparatorScope scope(separator);
    const std::string shown = calc::realText(value);
    double back = 0.0;
    // Writing and reading happen under the same scope; with different separators the text would be
    // refused.
    QCOMPARE(failureOf([&] { back = calc::numberFromText(shown); }), QString());
    QCOMPARE(exact(back), exact(value));
}

void TestNumberText::ignoresGlobalLocale() {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    // A German locale by the name each C runtime knows it: glibc's (scripts/deps generates
    // it) or the Windows runtime's. Without one that reads a decimal comma this test would
    // prove nothing.
    const bool german =
        std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "German_Germany.1252");
    const bool comma = german && std::string_view(std::localeconv()->decimal_point) == ",";
    if (!comma) {
        std::setlocale(LC_ALL, saved.c_str());
        QFAIL("no German locale with a decimal comma is installed (scripts/deps generates it)");
    }
    const double value = calc::numberFromText("1.5");
    const std::string shown = calc::realText(188.4);
    std::setlocale(LC_ALL, saved.c_str());
    QCOMPARE(exact(value), exact(1.5));
    QCOMPARE(q(shown), QStringLiteral("188.4"));
}

void TestNumberText::currencyCountFromText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<bool>("accepted");

    // A count is 1/10000, so 28.8 gives 288000. The casts are needed because the streamed type
    // must be the column's qint64.
    QTest::newRow("28.8") << "28.8" << qint64(288000) << true;
    QTest::newRow("half a count ties to even (0)") << "0.00005" << qint64(0) << true;
    QTest::newRow("1.5 counts ties to even (2)") << "0.00015" << qint64(2) << true;
    QTest::newRow("above the half") << "0.000050001" << qint64(1) << true;
    // This is -12345.5 counts, a tie that goes to the even -12346. One digit less, as in the next
    // row, stays at -12345.
    QTest::newRow("negative tie to even") << "-1.23455" << qint64(-12346) << true;
    QTest::newRow("negative below half") << "-1.234549999" << qint64(-12345) << true;
    // These 19 digits are more than a double can hold, so the count has to come from the decimal
    // digits and not from a value read as a double.
    QTest::newRow("largest") << "922337203685477.5807" << qint64(INT64_MAX) << true;
    QTest::newRow("smallest") << "-922337203685477.5808" << qint64(INT64_MIN) << true;
    QTest::newRow("just too large") << "922337203685477.5808" << qint64(0) << false;
    // The text is 9223372036854775807.5 counts. The tie goes to the even ...808, one above the
    // largest qint64, so the range has to be checked after rounding.
    QTest::newRow("rounds up out of range") << "922337203685477.58075" << qint64(0) << false;
    QTest::newRow("many digits") << QString(30, u'9') << qint64(0) << false;
    QTest::newRow("exponent as shown") << "1.5E+3" << qint64(15000000) << true;
    QTest::newRow("small exponent, tie to even") << "5E-5" << qint64(0) << true;
    QTest::newRow("small exponent, above the half") << "6E-5" << qint64(1) << true;
    QTest::newRow("far below a count") << "1E-300" << qint64(0) << true;
    // 1E+15 would be 1E+19 counts, above the limit of about 9.22E+18.
    QTest::newRow("exponent beyond the range") << "1E+15" << qint64(0) << false;
    QTest::newRow("exponent far beyond the range") << "1E+300" << qint64(0) << false;
    QTest::newRow("letters") << "abc" << qint64(0) << false;
    QTest::newRow("empty") << "" << qint64(0) << false;
}

void TestNumberText::currencyCountFromText() {
    QFETCH(QString, text);
    QFETCH(qint64, count);
    QFETCH(bool, accepted);

    qint64 result = 0;
    QCOMPARE(failureOf([&] { result = calc::currencyCountFromText(text.toStdString()); }),
             accepted ? QString() : QStringLiteral("conversion"));
    QCOMPARE(result, count);
}

void TestNumberText::realText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("shown");

    auto row = [](const char* name, double value, const char* sep, const char* shown) {
        QTest::newRow(name) << value << QString::fromUtf8(sep) << QString::fromUtf8(shown);
    };
    row("whole", 170.0, ".", "170");
    row("188.4", 188.4, ".", "188.4");
    row("negative", -23.5, ".", "-23.5");
    row("comma", 188.4, ",", "188,4");
    row("no grouping", 1234567.5, ".", "1234567.5");
    // At most 15 significant digits are shown, which also hides binary noise: 0.1 + 0.2 is
    // 0.30000000000000004 but appears as 0.3.
    row("15 digits of 1/3", 1.0 / 3.0, ".", "0.333333333333333");
    row("0.1 + 0.2", 0.1 + 0.2, ".", "0.3");
    row("sum just below 1.86", 0.62 + 0.62 + 0.62, ".", "1.86");
    row("negative zero", -0.0, ".", "0");
    row("largest fixed", 999999999999999.0, ".", "999999999999999");
    // The choice between fixed and exponent form follows the rounded digits. At 15 digits this
    // value is already 1E+15, so the exponent form is used although the value itself is smaller.
    row("rounds up to 1E+15", 999999999999999.9, ".", "1E+15");
    row("1E+15", 1e15, ".", "1E+15");
    row("exponent with decimals", 1.5e17, ",", "1,5E+17");
    // Fixed form reaches down to 0.00001 here, while generalNumberText already changes to an
    // exponent below 0.0001.
    row("smallest fixed", 0.00001, ".", "0.00001");
    row("above 1E-5", 0.000015, ".", "0.000015");
    row("below 1E-5", 0.0000015, ".", "1.5E-6");
    row("below 1E-5, comma", -0.0000015, ",", "-1,5E-6");
}

void TestNumberText::realText() {
    QFETCH(double, value);
    QFETCH(QString, separator);
    QFETCH(QString, shown);

    SeparatorScope scope(separator);
    QCOMPARE(q(calc::realText(value)), shown);
}

void TestNumberText::currencyText_data() {
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("shown");

    QTest::newRow("0.3333") << qint64(3333) << "0.3333";
    QTest::newRow("trailing zeros") << qint64(95990) << "9.599";
    QTest::newRow("whole") << qint64(10000) << "1";
    QTest::newRow("zero") << qint64(0) << "0";
    QTest::newRow("negative") << qint64(-5) << "-0.0005";
    // The magnitude of this count does not fit in a qint64, so negating it before writing the
    // digits would overflow.
    QTest::newRow("smallest") << qint64(INT64_MIN) << "-922337203685477.5808";
}

void TestNumberText::currencyText() {
    QFETCH(qint64, count);
    QFETCH(QString, shown);
    // No scope is set, so the expected texts rely on the point being the separator in force.
    QCOMPARE(q(calc::currencyText(count)), shown);
}

void TestNumberText::generalNumberText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");

    auto row = [](const char* name, double value, const char* sep, const char* text) {
        QTest::newRow(name) << value << QString::fromUtf8(sep) << QString::fromUtf8(text);
    };
    row("0.544783499867854", 0.544783499867854, ".", "0.544783499867854");
    row("comma, 5.56847313244784", 5.56847313244784, ",", "5,56847313244784");
    // 18 digits 2.42107249376944500 round up at the 15th although the exact value is below
    // the half.
    row("half away from 18 digits", 2.421072493769445, ".", "2.42107249376945");
    row("whole", 925.0, ".", "925");
    row("0.0001 is fixed", 0.0001, ".", "0.0001");
    row("below 0.0001", 0.00005, ".", "5E-5");
    row("below 0.0001, comma", 0.000054478, ",", "5,4478E-5");
    row("1E+15", 1e15, ".", "1E+15");
    row("negative", -1.5, ".", "-1.5");
    row("zero", 0.0, ".", "0");
}

void TestNumberText::generalNumberText() {
    QFETCH(double, value);
    QFETCH(QString, separator);
    QFETCH(QString, text);

    SeparatorScope scope(separator);
    QCOMPARE(q(calc::generalNumberText(value)), text);
}

void TestNumberText::generalTextReadsBack() {
    SeparatorScope scope(u","_s);
    QCOMPARE(exact(calc::numberFromGeneralText("5,4478E-5")), exact(5.4478e-5));
    QCOMPARE(exact(calc::numberFromGeneralText("1E+15")), exact(1e15));
    QCOMPARE(exact(calc::numberFromGeneralText("2,5")), exact(2.5));
    QCOMPARE(failureOf([] { calc::numberFromGeneralText("1E"); }), QStringLiteral("conversion"));
    // Too large an exponent is a conversion failure, while the equally extreme 1E-999 below
    // quietly gives zero.
    QCOMPARE(failureOf([] { calc::numberFromGeneralText("1E+999"); }),
             QStringLiteral("conversion"));
    QCOMPARE(exact(calc::numberFromGeneralText("1E-999")), exact(0.0));
}

void TestNumberText::twoDecimalsText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");

    auto row = [](const char* name, double value, const char* sep, const char* text) {
        QTest::newRow(name) << value << QString::fromUtf8(sep) << QString::fromUtf8(text);
    };
    // Exact ties go away from zero here, 0.125 to 0.13 and -0.125 to -0.13.
    row("0.125 away from zero", 0.125, ".", "0.13");
    row("0.004", 0.004, ".", "0.00");
    row("0.005", 0.005, ".", "0.01");
    row("below a thousandth", 0.0009, ".", "0.00");
    // The nearest double is about 2.67499999999999982, so it rounds down. Rounding the 15-digit
    // text 2.675 instead would give 2.68.
    row("2.675 is below the half", 2.675, ".", "2.67");
    row("0.995 is below the half", 0.995, ".", "0.99");
    row("carry", 9.996, ".", "10.00");
    row("no grouping", 1061.875, ".", "1061.88");
    row("negative", -0.125, ".", "-0.13");
    // A result that rounds to zero loses its minus sign.
    row("negative rounding to zero", -0.004, ".", "0.00");
    row("zero", 0.0, ".", "0.00");
    row("comma", 5.56847313244784, ",", "5,57");
    // The double nearest to this literal is 123456789012345680, which explains the last digits.
    // From 1E+18 on, the exponent form is used and the two fixed decimals are dropped.
    row("below 1E+18", 123456789012345678.0, ".", "123456789012345680.00");
    row("1E+18 and up", 1.5e18, ".", "1.5E+18");
}

void TestNumberText::twoDecimalsText() {
    QFETCH(double, value);
    QFETCH(QString, separator);
    QFETCH(QString, text);

    SeparatorScope scope(separator);
    QCOMPARE(q(calc::twoDecimalsText(value)), text);
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
