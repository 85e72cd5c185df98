// One click of each calculation as the window runs it: read the entry texts, compute,
// format and hand over every result. The window's own work (QLineEdit) is not included.

#include "calc/Calculations.h"

#include <array>
#include <benchmark/benchmark.h>
#include <string>

namespace {

// The entries hold the sheets' start-up texts, with a valve Cv for the pressure drop.
class FakeSheet : public calc::SheetIo {
public:
    std::string entryText(calc::Entry entry) const override {
        return entries[static_cast<std::size_t>(entry)];
    }
    bool isSelected(calc::MillimetreChoice) const override { return false; }
    void showResult(calc::Field field, const std::string& text) override {
        fields[static_cast<std::size_t>(field)] = text;
    }
    void showInformation(const std::string& message) override { lastMessage = message; }

    // In the order of calc::Entry.
    std::array<std::string, 14> entries{"60", "100", "1.5", "60", "2", "0.625", "60",
                                        "75", "2",   "1",   "1",  "1", "5",     "1.2"};
    std::array<std::string, 10> fields{};
    std::string lastMessage;
};

template <void (calc::Calculations::*Click)()> void click(benchmark::State& state) {
    FakeSheet sheet;
    calc::Calculations calculator(sheet);
    calculator.cvButtonClick(); // the flow total adds the last flow
    for (auto _ : state) {
        (calculator.*Click)();
        benchmark::DoNotOptimize(sheet.fields.data());
        benchmark::ClobberMemory();
    }
    if (!sheet.lastMessage.empty()) state.SkipWithError(sheet.lastMessage.c_str());
}

} // namespace

BENCHMARK(click<&calc::Calculations::boreButtonClick>)->Name("bore");
BENCHMARK(click<&calc::Calculations::forceButtonClick>)->Name("force");
BENCHMARK(click<&calc::Calculations::cvButtonClick>)->Name("cv");
BENCHMARK(click<&calc::Calculations::cumFlowClick>)->Name("flow-total");
BENCHMARK(click<&calc::Calculations::psidButtonClick>)->Name("pressure-drop");

BENCHMARK_MAIN();
