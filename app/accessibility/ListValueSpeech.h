#pragma once

// How a list's new value reaches the screen reader when a key changes it. Qt's UI Automation
// on Windows tells a list's change as a notification of the item's shown text; there it is
// told in the item's accessible text instead ("bore 1.50, rod 0.625" for "1.50 Bore___.625
// Rod"). AT-SPI readers take the popup's item, so on Linux nothing changes
// (ListValueSpeechWindows.cpp, ListValueSpeechLinux.cpp; CMake picks one).
void sayListValuesAsTheirItemsAreSpoken();
