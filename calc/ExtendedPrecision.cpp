#include "calc/ExtendedPrecision.h"

#include <limits>

namespace calc {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the calculations need long double in the x87 extended format");

namespace {

constexpr std::uint16_t ExceptionMasks = 0x003F;
constexpr std::uint16_t PrecisionControl = 0x0300;
constexpr std::uint16_t ExtendedSignificand = 0x0300;
constexpr std::uint16_t RoundingControl = 0x0C00;
constexpr std::uint16_t RoundToNearest = 0x0000;

std::uint16_t calculationWord(std::uint16_t found) {
    const auto kept = static_cast<std::uint16_t>(found & ~(PrecisionControl | RoundingControl));
    return kept | ExtendedSignificand | RoundToNearest | ExceptionMasks;
}

bool unmasksAny(std::uint16_t word) {
    return (word & ExceptionMasks) != ExceptionMasks;
}

// Non-waiting: it clears flags that an unmasked word would otherwise trap on.
void clearX87Exceptions() {
    asm volatile("fnclex" : : : "memory");
}

} // namespace

std::uint16_t x87ControlWord() {
    std::uint16_t word = 0;
    asm volatile("fnstcw %0" : "=m"(word) : : "memory");
    return word;
}

void setX87ControlWord(std::uint16_t word) {
    asm volatile("fldcw %0" : : "m"(word) : "memory");
}

ExtendedPrecision::ExtendedPrecision()
    : m_found(x87ControlWord()), m_used(calculationWord(m_found)) {
    if (m_used == m_found) return;
    // A condition flagged before the word was unmasked would trap at the load below.
    if (unmasksAny(m_found)) clearX87Exceptions();
    setX87ControlWord(m_used);
}

ExtendedPrecision::~ExtendedPrecision() {
    if (m_used == m_found) return;
    // The calculation's own conditions are handled; left flagged, they would trap at the
    // program's next x87 instruction once the found word unmasks them again.
    if (unmasksAny(m_found)) clearX87Exceptions();
    setX87ControlWord(m_found);
}

} // namespace calc
