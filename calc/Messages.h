#pragma once

// What the information box tells the user, one text per situation.
namespace calc::messages {

// An entry of the bore, force or Cv sheet is not a number.
inline constexpr const char* NumericOnly = "Please enter numeric values only.";

// "Total System SCFM" was pressed while there is no flow to add.
inline constexpr const char* FlowTotalWithoutFlow =
    "Please enter numeric values only. Zero is not a valid entry.";

// An entry of the pressure-drop calculation is not a number; most often the Cv is empty.
inline constexpr const char* PressureDropNumericOnly =
    "Please enter numeric values only. The Cv field must have a value.";

// The pressure lies in none of the compression-ratio bands.
inline constexpr const char* PressureOutOfBands = "Please enter an air pressure from 0 to 120 PSI.";

} // namespace calc::messages
