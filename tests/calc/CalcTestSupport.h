#pragma once

#include "calc/CalcFailure.h"
#include "calc/CalcValue.h"
#include "calc/NumberText.h"
#include "calc/SheetIo.h"

#include <QAnyStringView>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <charconv>
#include <map>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(calc::CalcValue)

namespace calctest {

inline QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// The shortest text that reads back as exactly this value: QCOMPARE on floating-point
// numbers is fuzzy, and these tests are about the last bit.
inline QString exact(long double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

// Stands in for the window: the entries start with the sheets' start-up texts, the result
// fields with theirs; every result and information message is recorded.
class FakeSheet : public calc::SheetIo {
public:
    std::map<calc::Entry, std::string> entries{
        {calc::Entry::PsiText, "60"},     {calc::Entry::ForceText, "100"},
        {calc::Entry::SafetyText, "1.5"}, {calc::Entry::ForcePsi, "60"},
        {calc::Entry::BoreForce, "2"},    {calc::Entry::RodForceText, "0.625"},
        {calc::Entry::Psi2Text, "60"},    {calc::Entry::TempText, "75"},
        {calc::Entry::BoreText, "2"},     {calc::Entry::StrokeText, "1"},
        {calc::Entry::TimeText, "1"},     {calc::Entry::NumCylText, "1"},
        {calc::Entry::PSIDropText, "5"},  {calc::Entry::PsidCvEdit, ""},
    };
    bool forceMillimetres = false;
    bool cvMillimetres = false;
    std::map<calc::Field, std::string> fields{
        {calc::Field::CfmText, "0"},
        {calc::Field::CumCfmText, "0"},
    };
    std::vector<std::string> messages;

    std::string entryText(calc::Entry entry) const override { return entries.at(entry); }
    bool isSelected(calc::MillimetreChoice choice) const override {
        return choice == calc::MillimetreChoice::ForceMM ? forceMillimetres : cvMillimetres;
    }
    void showResult(calc::Field field, const std::string& text) override { fields[field] = text; }
    void showInformation(const std::string& message) override { messages.push_back(message); }

    // Changes entries of the valve sheet by "name=value" words (psi, temp, bore, stroke, time,
    // cylinders, drop, cv); the word "mm" selects millimetres for the bore.
    void enterCv(QAnyStringView changes) {
        static const std::map<std::string, calc::Entry> names{
            {"psi", calc::Entry::Psi2Text},     {"temp", calc::Entry::TempText},
            {"bore", calc::Entry::BoreText},    {"stroke", calc::Entry::StrokeText},
            {"time", calc::Entry::TimeText},    {"cylinders", calc::Entry::NumCylText},
            {"drop", calc::Entry::PSIDropText}, {"cv", calc::Entry::PsidCvEdit},
        };
        for (const QString& change : changes.toString().split(u' ', Qt::SkipEmptyParts)) {
            if (change == u"mm") {
                cvMillimetres = true;
                continue;
            }
            const QStringList parts = change.split(u'=');
            entries[names.at(parts[0].toStdString())] = parts.value(1).toStdString();
        }
    }

    QString field(calc::Field field) const {
        auto it = fields.find(field);
        return it == fields.end() ? QString() : q(it->second);
    }
    QString lastMessage() const { return messages.empty() ? QString() : q(messages.back()); }
    // Marks every field so that a test can tell which ones a click wrote.
    void markFields(const std::string& mark) {
        for (calc::Field f :
             {calc::Field::AreaText, calc::Field::BoreInchText, calc::Field::BoreMMText,
              calc::Field::PushForce, calc::Field::PullForce, calc::Field::VolumeText,
              calc::Field::CfmText, calc::Field::UserDropText, calc::Field::CumCfmText,
              calc::Field::PsidEdit})
            fields[f] = mark;
    }
};

// Sets the decimal separator for one test and puts the point back afterwards.
class SeparatorScope {
public:
    explicit SeparatorScope(const QString& separator) {
        calc::setDecimalSeparator(separator.toStdString());
    }
    ~SeparatorScope() { calc::setDecimalSeparator("."); }
    SeparatorScope(const SeparatorScope&) = delete;
    SeparatorScope& operator=(const SeparatorScope&) = delete;
};

// What an action ends in: "" when it succeeds, "conversion" for the conversion failure,
// otherwise the floating-point failure's message.
template <typename Action> QString failureOf(Action&& action) {
    try {
        action();
    } catch (const calc::FloatingPointError& error) {
        return QString::fromUtf8(error.what());
    } catch (const calc::ConversionError&) {
        return QStringLiteral("conversion");
    }
    return {};
}

// A data row's name: its entries, marked when the decimal separator is a comma.
inline QString rowName(const char* separator, QAnyStringView entries) {
    const QString name = entries.toString();
    return QString::fromUtf8(separator) == u"," ? QStringLiteral("comma, ") + name : name;
}

// Marks a field's text from before the click.
inline const QString old = QStringLiteral("old");

inline const QString numericOnly = QStringLiteral("Please enter numeric values only.");
inline const QString outOfBands = QStringLiteral("Please enter an air pressure from 0 to 120 PSI.");

inline const QString divisionByZero = QStringLiteral("Floating point division by zero");
inline const QString invalidOperation = QStringLiteral("Invalid floating point operation");
inline const QString overflow = QStringLiteral("Floating point overflow");

} // namespace calctest
