#pragma once

class QString;
class QWidget;
class TAnnouncer;

// The one platform seam of what the screen reader is told unasked: says `sentence` for
// `window` in the way its platform's screen readers hear it. The announcer always carries it
// (its notification in the accessibility tree, its signal for the program); on Linux its
// appearing is what AT-SPI readers say, on Windows a UI Automation notification on the
// window is (ResultSpeechLinux.cpp, ResultSpeechWindows.cpp; CMake picks one).
void speakResults(TAnnouncer& announcer, QWidget& window, const QString& sentence);
