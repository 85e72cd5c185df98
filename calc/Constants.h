#pragma once

#include <cstdint>

// The fixed numbers of the formulas, each in the kind the arithmetic takes it as: a Currency
// constant as its count of ten-thousandths (for steps::currencyConstant), 460 as an Integer,
// the circle area's 0.785 in extended precision. Another kind would round differently.
namespace calc::constants {

// 25.4 millimetres to the inch.
inline constexpr std::int64_t MillimetresPerInchCount = 254000;

// 0.785, the formulas' pi/4. The bore sheet divides by it as Currency; the circle area
// multiplies by it in extended precision, where the double 0.785 would move some ties.
inline constexpr std::int64_t PistonAreaFactorCount = 7850;
inline constexpr long double PistonAreaFactor = 0.785L;

// 28.8 = 1728 / 60: one cubic foot per minute, in cubic inches per second.
inline constexpr std::int64_t CubicInchesPerSecondPerCfmCount = 288000;

// 22.48, the flow constant of the valve Cv formula.
inline constexpr std::int64_t CvFlowFactorCount = 224800;

// 14.7 psi of atmosphere, turning a gauge pressure into an absolute one.
inline constexpr std::int64_t AtmospherePsiCount = 147000;

// Degrees Fahrenheit to degrees Rankine.
inline constexpr std::int32_t RankineOffset = 460;

// 0.001 psi, taken for an allowed drop of zero, which would divide by zero.
inline constexpr std::int64_t FallbackAllowedDropCount = 10;

// Width of one compression-ratio band, in psi.
inline constexpr std::int32_t PressureBandWidthPsi = 10;

} // namespace calc::constants
