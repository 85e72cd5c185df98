#pragma once

#include <cstdint>

namespace calc {

// The x87 control word. Threads that Windows starts begin at 53-bit precision, and DLLs
// loaded into the process (printer and graphics drivers among them) may change the word
// under the program; long double arithmetic then rounds like double, or traps.
std::uint16_t x87ControlWord();
void setX87ControlWord(std::uint16_t word);

// Runs a calculation on the x87 as the number rules need it: 64-bit significand, rounding to
// nearest, every exception masked (faults are explicit checks that throw). The control word
// found is put back when the scope ends, also when the calculation throws.
class ExtendedPrecision {
public:
    ExtendedPrecision();
    ~ExtendedPrecision();
    ExtendedPrecision(const ExtendedPrecision&) = delete;
    ExtendedPrecision& operator=(const ExtendedPrecision&) = delete;

private:
    std::uint16_t m_found;
    std::uint16_t m_used;
};

} // namespace calc
