#include "FirstFrame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

bool frameReported = false;

long long nanoseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// Nanoseconds since the launcher started this process. Without a launcher, the kernel's
// start time of the process (in clock ticks since boot, so only to 10 ms).
long long sinceLaunch() {
    if (const char* launched = std::getenv(LaunchTimeVariable))
        return nanoseconds(CLOCK_MONOTONIC) - std::atoll(launched);

    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), {});
    // Fields after the command name, which may hold blanks; start time is field 22.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int number = 3; number <= 22; ++number)
        fields >> field;
    const long long ticks = std::atoll(field.c_str());
    return nanoseconds(CLOCK_BOOTTIME) - ticks * 1'000'000'000LL / sysconf(_SC_CLK_TCK);
}

long long peakResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::atoll(line.c_str() + 6);
    return -1;
}

// The window and its children paint within one event (expose or update request), which
// also puts the frame on screen; the frame is complete once that event has returned.
class FirstPaintFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, this, reportFrameShown);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace

void reportFrameShown() {
    const long long elapsed = sinceLaunch();
    std::printf("first_frame_ns=%lld peak_rss_kib=%lld\n", elapsed, peakResidentKiB());
    std::fflush(stdout);
    frameReported = true;
    if (std::getenv(StayAfterFrameVariable)) return;
    // Tearing the windows down is not part of start-up.
    std::_Exit(EXIT_SUCCESS);
}

void reportFirstFrame(QWidget& window) {
    window.installEventFilter(new FirstPaintFilter(&window));
    failWithoutFrame();
}

void failWithoutFrame() {
    QTimer::singleShot(30'000, [] {
        if (frameReported) return;
        std::fputs("no frame painted within 30 s\n", stderr);
        std::_Exit(EXIT_FAILURE);
    });
}
