#include "CalcTestSupport.h"

#include <QtTest>
#include <cfloat>
#include <type_traits>

using namespace Qt::StringLiterals;

using calc::CalcValue;
using Kind = CalcValue::Kind;
using namespace calctest;

Q_DECLARE_METATYPE(CalcValue::Kind)

namespace {

CalcValue real(long double value) {
    return CalcValue::fromReal(value);
}
CalcValue integer(std::int32_t value) {
    return CalcValue::fromInteger(value);
}
CalcValue currency(std::int64_t count) {
    return CalcValue::fromCurrency(static_cast<long double>(count));
}
CalcValue text(const char* value) {
    return CalcValue::fromText(value);
}

CalcValue apply(QChar operation, const CalcValue& left, const CalcValue& right) {
    switch (operation.toLatin1()) {
    case '+':
        return calc::add(left, right);
    case '-':
        return calc::subtract(left, right);
    case '*':
        return calc::multiply(left, right);
    default:
        return calc::divide(left, right);
    }
}

} // namespace

class CalcValueTest : public QObject {
    Q_OBJECT

private slots:
    void failureTypes();
    void toRealOfEachKind();
    void arithmetic_data();
    void arithmetic();
    void compare_data();
    void compare();
    void round_data();
    void round();
    void roundingStep_data();
    void roundingStep();
    void failedRoundingStepKeepsValue();
    void roundingStepUnitIsExtended_data();
    void roundingStepUnitIsExtended();
    void currencyFromCount_data();
    void currencyFromCount();
    void displayOfEachKind_data();
    void displayOfEachKind();
    void squareRoot();
};

void CalcValueTest::failureTypes() {
    static_assert(std::is_base_of_v<std::runtime_error, calc::ConversionError>);
    static_assert(std::is_base_of_v<std::runtime_error, calc::FloatingPointError>);
    using Fault = calc::FloatingPointError::Fault;
    QCOMPARE(QString::fromUtf8(calc::FloatingPointError(Fault::DivisionByZero).what()),
             divisionByZero);
    QCOMPARE(QString::fromUtf8(calc::FloatingPointError(Fault::InvalidOperation).what()),
             invalidOperation);
    QCOMPARE(QString::fromUtf8(calc::FloatingPointError(Fault::Overflow).what()), overflow);
}

void CalcValueTest::toRealOfEachKind() {
    QCOMPARE(CalcValue().toReal(), 0.0L);
    QCOMPARE(exact(integer(-7).toReal()), exact(-7.0L));
    QCOMPARE(exact(real(1.5).toReal()), exact(1.5L));
    QCOMPARE(exact(currency(7850).toReal()), exact(0.785L)); // extended, not the double 0.785
    QCOMPARE(exact(text("60").toReal()), exact(60.0L));
    QCOMPARE(failureOf([] { text("abc").toReal(); }), QStringLiteral("conversion"));
}

void CalcValueTest::arithmetic_data() {
    QTest::addColumn<CalcValue>("left");
    QTest::addColumn<QChar>("operation");
    QTest::addColumn<CalcValue>("right");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("shown");

    auto row = [](const char* name, CalcValue l, char op, CalcValue r, Kind kind,
                  const char* shown) {
        QTest::newRow(name) << l << QChar::fromLatin1(op) << r << QString() << kind
                            << QString::fromUtf8(shown);
    };
    auto failing = [](const char* name, CalcValue l, char op, CalcValue r, QString failure) {
        QTest::newRow(name) << l << QChar::fromLatin1(op) << r << failure << Kind::Empty
                            << QString();
    };

    row("real / currency 0.785", real(1), '/', currency(7850), Kind::Real, "1.27388535031847");
    row("currency 1 / real 3", currency(10000), '/', real(3), Kind::Currency, "0.3333");
    row("real x currency 28.8", real(0.33333), '*', currency(288000), Kind::Currency, "9.5999");
    row("half a count ties to even (0)", real(0.5), '*', currency(1), Kind::Currency, "0");
    row("1.5 counts ties to even (2)", real(1.5), '*', currency(1), Kind::Currency, "0.0002");
    row("currency x currency", currency(288000), '*', currency(254000), Kind::Currency, "731.52");
    row("currency + integer", currency(7850), '+', integer(460), Kind::Currency, "460.785");
    row("real - currency to 4 decimals", real(0.00004), '-', currency(0), Kind::Currency, "0");
    row("text + currency, 4 decimals", text("1.00015"), '+', currency(0), Kind::Currency, "1.0002");
    row("text / currency", text("2.54"), '/', currency(254000), Kind::Real, "0.1");
    row("text + text joins", text("2"), '+', text("3"), Kind::Text, "23");
    row("text x text", text("2"), '*', text("3"), Kind::Real, "6");
    row("text - text", text("2"), '-', text("3"), Kind::Real, "-1");
    row("text + integer", text("2"), '+', integer(3), Kind::Real, "5");
    row("integer + integer", integer(2), '+', integer(3), Kind::Integer, "5");
    row("integer x integer", integer(-4), '*', integer(5), Kind::Integer, "-20");
    row("INT32_MAX + 1 is real", integer(INT32_MAX), '+', integer(1), Kind::Real, "2147483648");
    row("INT32_MIN - 1 is real", integer(INT32_MIN), '-', integer(1), Kind::Real, "-2147483649");
    row("65536 x 65536 is real", integer(65536), '*', integer(65536), Kind::Real, "4294967296");
    row("integer division is real", integer(1), '/', integer(4), Kind::Real, "0.25");
    row("real sum shows 15 digits", real(0.1), '+', real(0.2), Kind::Real, "0.3");
    row("product below the smallest double", real(1e-200), '*', real(1e-200), Kind::Real, "0");
    row("denormal product", real(DBL_MIN), '*', real(0.5), Kind::Real, "1.1125369292536E-308");

    failing("empty + integer", CalcValue(), '+', integer(1), u"conversion"_s);
    failing("integer x empty", integer(1), '*', CalcValue(), u"conversion"_s);
    failing("empty + text", CalcValue(), '+', text("1"), u"conversion"_s);
    failing("non-numeric text", text("abc"), '*', integer(2), u"conversion"_s);
    failing("non-numeric text with currency", text("abc"), '+', currency(1), u"conversion"_s);
    failing("1 / 0", real(1), '/', real(0), divisionByZero);
    failing("0 / 0", real(0), '/', real(0), invalidOperation);
    failing("real / currency 0", real(1), '/', currency(0), divisionByZero);
    failing("currency / real 0", currency(10000), '/', real(0), divisionByZero);
    failing("currency 0 / integer 0", currency(0), '/', integer(0), invalidOperation);
    failing("1E300 x 1E300", real(1e300), '*', real(1e300), overflow);
    failing("currency beyond 64 bits", real(1e15), '*', currency(100000000), invalidOperation);
}

void CalcValueTest::arithmetic() {
    QFETCH(CalcValue, left);
    QFETCH(QChar, operation);
    QFETCH(CalcValue, right);
    QFETCH(QString, failure);
    QFETCH(Kind, kind);
    QFETCH(QString, shown);

    CalcValue result;
    QCOMPARE(failureOf([&] { result = apply(operation, left, right); }), failure);
    if (failure.isEmpty()) {
        QCOMPARE(result.kind(), kind);
        QCOMPARE(q(result.displayText()), shown);
    }
}

void CalcValueTest::compare_data() {
    QTest::addColumn<CalcValue>("left");
    QTest::addColumn<CalcValue>("right");
    QTest::addColumn<int>("expected"); // -1, 0, 1; 2 for the conversion failure

    QTest::newRow("real 10 = integer 10") << real(10) << integer(10) << 0;
    QTest::newRow("text 10 > integer 9") << text("10") << integer(9) << 1;
    QTest::newRow("text 10 < text 9 (characters)") << text("10") << text("9") << -1;
    QTest::newRow("text prefix is less") << text("ab") << text("abc") << -1;
    QTest::newRow("integers as signed") << integer(-1) << integer(1) << -1;
    QTest::newRow("real vs currency unrounded") << real(0.00004) << currency(0) << 1;
    QTest::newRow("text vs currency read to 4 decimals") << text("0.00004") << currency(0) << 0;
    QTest::newRow("currency vs currency") << currency(7850) << currency(7849) << 1;
    QTest::newRow("text 0 = integer 0") << text("0") << integer(0) << 0;
    QTest::newRow("text -0 = integer 0") << text("-0") << integer(0) << 0;
    QTest::newRow("empty vs integer") << CalcValue() << integer(0) << 2;
    QTest::newRow("non-numeric text vs integer") << text("abc") << integer(0) << 2;
}

void CalcValueTest::compare() {
    QFETCH(CalcValue, left);
    QFETCH(CalcValue, right);
    QFETCH(int, expected);

    int outcome = 2;
    try {
        std::strong_ordering order = calc::compare(left, right);
        outcome = order < 0 ? -1 : order > 0 ? 1 : 0;
    } catch (const calc::ConversionError&) {
    }
    QCOMPARE(outcome, expected);
}

void CalcValueTest::round_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("failure");

    QTest::newRow("2.5") << 2.5 << 2 << QString();
    QTest::newRow("3.5") << 3.5 << 4 << QString();
    QTest::newRow("-2.5") << -2.5 << -2 << QString();
    QTest::newRow("0.5") << 0.5 << 0 << QString();
    QTest::newRow("2.6") << 2.6 << 3 << QString();
    QTest::newRow("2147483647.4") << 2147483647.4 << 2147483647 << QString();
    QTest::newRow("-2147483648.4") << -2147483648.4 << (-2147483647 - 1) << QString();
    QTest::newRow("2147483647.5") << 2147483647.5 << 0 << invalidOperation;
    QTest::newRow("2147483648") << 2147483648.0 << 0 << invalidOperation;
    QTest::newRow("-2147483649") << -2147483649.0 << 0 << invalidOperation;
}

void CalcValueTest::round() {
    QFETCH(double, value);
    QFETCH(int, expected);
    QFETCH(QString, failure);

    std::int32_t result = 0;
    QCOMPARE(failureOf([&] { result = calc::round(value); }), failure);
    QCOMPARE(result, expected);
}

void CalcValueTest::roundingStep_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("failure");

    auto two = [](const char* name, double value, const char* shown) {
        QTest::newRow(name) << value << 2 << QString::fromUtf8(shown) << QString();
    };
    two("2.5", 2.5, "2.5");
    two("0.125 tie to even", 0.125, "0.12");
    two("0.375 tie to even", 0.375, "0.38");
    two("0.625 tie to even", 0.625, "0.62");
    two("-0.125 tie to even", -0.125, "-0.12");
    two("0.135 hundredfold stored as 13.5", 0.135, "0.14");
    two("2.675", 2.675, "2.68");
    two("1.005 just below the half", 1.005, "1");
    two("0.285 just below the half", 0.285, "0.28");
    two("1234.565", 1234.565, "1234.56");
    two("188.4", 188.4, "188.4");
    two("170.0015625", 170.0015625, "170");
    QTest::newRow("3 decimals, 0.0625 tie to even") << 0.0625 << 3 << "0.062" << QString();
    QTest::newRow("3 decimals, 0.1875 tie to even") << 0.1875 << 3 << "0.188" << QString();
    QTest::newRow("3 decimals, 0.0344") << 0.0344 << 3 << "0.034" << QString();
    QTest::newRow("21474836.48 out of range") << 21474836.48 << 2 << "" << invalidOperation;
    QTest::newRow("-21474836.49 out of range") << -21474836.49 << 2 << "" << invalidOperation;
    QTest::newRow("2147483.648 out of range (3)") << 2147483.648 << 3 << "" << invalidOperation;
}

void CalcValueTest::roundingStep() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, shown);
    QFETCH(QString, failure);

    CalcValue v = real(value);
    QCOMPARE(failureOf([&] {
                 if (decimals == 2)
                     calc::roundTo2Decimals(v);
                 else
                     calc::roundTo3Decimals(v);
             }),
             failure);
    if (failure.isEmpty()) {
        QCOMPARE(v.kind(), Kind::Real);
        QCOMPARE(q(v.displayText()), shown);
    }
}

void CalcValueTest::failedRoundingStepKeepsValue() {
    CalcValue v = real(21474836.48);
    QCOMPARE(failureOf([&] { calc::roundTo2Decimals(v); }), invalidOperation);
    QCOMPARE(v, real(21474836.48));
}

void CalcValueTest::roundingStepUnitIsExtended_data() {
    QTest::addColumn<double>("value");
    // N times the extended 0.01 lands on the double nearest N / 100 here; N times the double
    // 0.01 would not.
    for (double value : {0.35, 0.41, 0.57, 0.69})
        QTest::newRow(qPrintable(QString::number(value))) << value;
}

void CalcValueTest::roundingStepUnitIsExtended() {
    QFETCH(double, value);
    CalcValue v = real(value);
    calc::roundTo2Decimals(v);
    QCOMPARE(exact(v.real()), exact(value));
}

void CalcValueTest::currencyFromCount_data() {
    QTest::addColumn<double>("count");
    QTest::addColumn<qint64>("expected");
    QTest::addColumn<QString>("failure");

    QTest::newRow("2.5 to even") << 2.5 << qint64(2) << QString();
    QTest::newRow("3.5 to even") << 3.5 << qint64(4) << QString();
    QTest::newRow("-2.5 to even") << -2.5 << qint64(-2) << QString();
    QTest::newRow("largest") << 9223372036854774784.0 << qint64(9223372036854774784LL) << QString();
    QTest::newRow("2^63") << 9223372036854775808.0 << qint64(0) << invalidOperation;
    QTest::newRow("-2^63") << -9223372036854775808.0 << qint64(INT64_MIN) << QString();
}

void CalcValueTest::currencyFromCount() {
    QFETCH(double, count);
    QFETCH(qint64, expected);
    QFETCH(QString, failure);

    CalcValue v;
    QCOMPARE(failureOf([&] { v = CalcValue::fromCurrency(count); }), failure);
    if (failure.isEmpty()) QCOMPARE(v.currencyCount(), expected);
}

void CalcValueTest::displayOfEachKind_data() {
    QTest::addColumn<CalcValue>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("shown");

    auto row = [](const char* name, const CalcValue& value, const char* sep, const char* shown) {
        QTest::newRow(name) << value << QString::fromUtf8(sep) << QString::fromUtf8(shown);
    };
    row("real 170", real(170), ".", "170");
    row("real 188.4", real(188.4), ".", "188.4");
    row("real -23.5", real(-23.5), ".", "-23.5");
    row("real 188.4, comma", real(188.4), ",", "188,4");
    row("real 1234567.5, no grouping", real(1234567.5), ".", "1234567.5");
    row("real 1234567.5, comma", real(1234567.5), ",", "1234567,5");
    row("integer", integer(-42), ",", "-42");
    row("currency 0.785", currency(7850), ".", "0.785");
    row("currency 0.785, comma", currency(7850), ",", "0,785");
    row("currency whole", currency(1990000), ".", "199");
    row("currency negative", currency(-12345), ".", "-1.2345");
    row("text as itself", text("1.5 x"), ",", "1.5 x");
}

void CalcValueTest::displayOfEachKind() {
    QFETCH(CalcValue, value);
    QFETCH(QString, separator);
    QFETCH(QString, shown);

    SeparatorScope scope(separator);
    QCOMPARE(q(value.displayText()), shown);
}

void CalcValueTest::squareRoot() {
    QCOMPARE(calc::squareRoot(real(4)), real(2));
    QCOMPARE(calc::squareRoot(real(-0.0)).kind(), Kind::Real);
    QCOMPARE(failureOf([] { calc::squareRoot(real(-1)); }), invalidOperation);
}

QTEST_APPLESS_MAIN(CalcValueTest)
#include "CalcValueTest.moc"
