#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What must hold for any text a user can type and any operands the calculations can meet,
// checked on arbitrary bytes. Shared by the libFuzzer target and the seeded driver that runs
// with the ordinary tests. No Qt here: the fuzzer builds with the calc library alone.
namespace fuzz {

// The separators the input is read with, in turn. The window takes whatever its locale says,
// so a separator of more than one byte is tried as well.
inline constexpr std::string_view Separators[] = {".", ",", "\u066B"};

// Which operands an input becomes: every kind its texts and bytes give, paired each with
// each, or one pair of them picked by the input itself (fast enough to fuzz).
enum class Operands { AllKinds, Picked };

// Reads the input as entry texts and operands and runs every reading, display and operation
// on them under each separator. Returns an empty string when everything held, otherwise what
// broke. The decimal separator is "." again afterwards.
std::string checkInput(std::string_view input, Operands operands);

// How many operations the checks have run since the start, for the summary.
std::uint64_t operationsRun();

} // namespace fuzz
