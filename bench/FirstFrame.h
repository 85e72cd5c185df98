#pragma once

class QWidget;

// Launcher and measured program agree on this: the launcher's CLOCK_MONOTONIC reading,
// in nanoseconds, taken just before it starts the program.
inline constexpr const char* LaunchTimeVariable = "BENCH_LAUNCH_NS";

// Set by the launcher when it times the frame from outside: the program reports its first
// frame and goes on running until the launcher kills it.
inline constexpr const char* StayAfterFrameVariable = "BENCH_STAY_AFTER_FRAME";

// Waits for the window's first frame, then prints one line to standard output,
//   first_frame_ns=<time since launch> peak_rss_kib=<VmHWM>
// and ends the process (unless told to stay). Call before the event loop runs.
void reportFirstFrame(QWidget& window);

// The same line at once, for a program that knows when its first frame is on screen; ends
// the process unless told to stay.
void reportFrameShown();

// Ends the process with a failure should no frame be reported within 30 s.
void failWithoutFrame();
