#pragma once

#include "calc/CalculatorState.h"
#include "calc/SheetIo.h"

#include <array>

// The part of the valve Cv calculation that the pressure-drop calculation repeats: the
// entries, the air volume, the compression ratio and the flow.
namespace calc::cv {

// Compression ratio of each 10 psi band from 0 to 120 psi. Kept as 32-bit floats on
// purpose: their rounding error shows in some flows.
inline constexpr std::array<float, 12> PressureBandTable = {
    1.6f, 2.3f, 3.0f, 3.7f, 4.4f, 5.1f, 5.7f, 6.4f, 7.1f, 7.8f, 8.5f, 9.2f,
};

// Pressure, temperature, bore (in inches), stroke, time and cylinders, in that order.
void readInputs(CalculatorState& s, const SheetIo& io);

// CvVolume, rounded to 2 decimals.
void computeVolume(CalculatorState& s);

// Sets CvCompression from the band holding CvPressure; a pressure on a boundary takes the
// higher band. Returns false, changing nothing, when no band holds it.
bool selectCompression(CalculatorState& s);

// CvFlow in SCFM, rounded to 2 decimals.
void computeFlow(CalculatorState& s);

} // namespace calc::cv
