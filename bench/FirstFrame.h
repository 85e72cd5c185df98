#pragma once

class QWidget;

// Launcher and measured program agree on this: the launcher's CLOCK_MONOTONIC reading,
// in nanoseconds, taken just before it starts the program.
inline constexpr const char* LaunchTimeVariable = "BENCH_LAUNCH_NS";

// Waits for the window's first frame, then prints one line to standard output,
//   first_frame_ns=<time since launch> peak_rss_kib=<VmHWM>
// and ends the process. Call before the event loop runs.
void reportFirstFrame(QWidget& window);

// The same line at once, for a program that knows when its first frame is on screen; ends
// the process.
[[noreturn]] void reportFrameShown();

// Ends the process with a failure should no frame be reported within 30 s.
void failWithoutFrame();
