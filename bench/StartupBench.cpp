// Starts the calculator and the bare Qt floor alternately, each in a fresh process, and
// prints the medians of their time to first frame and peak memory, and the ratios.
//
//   bench-startup [--runs N] [--xdamage [--verbose]] PLATFORM CALCULATOR FLOOR
//
// The platform is taken from QT_QPA_PLATFORM as inherited; PLATFORM only labels the rows.
// Each start gets the launcher's CLOCK_MONOTONIC reading just before the spawn, so the time
// covers exec, dynamic linking and static initialisation as well, to the nanosecond; the
// kernel's own start time of a process is only kept in 10 ms ticks.
//
// With --xdamage the frame is timed from outside instead, as a desktop user sees it: up to
// the X server's first damage report of the program's window (see DamageClock.h); only
// the time row is printed. --verbose shows each start's window, map and damage times.

#include "FirstFrame.h"
#include "Launch.h"

#ifdef BENCH_X_DAMAGE
#include "DamageClock.h"
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Sample {
    double milliseconds = 0;
    double mebibytes = 0;
};

using Measure = std::function<Sample(const char* program)>;

Sample runOnce(const char* program) {
    const Launched child = launch(program, false);
    const std::string text = readToEnd(child.output);
    close(child.output);
    int status = 0;
    waitpid(child.pid, &status, 0);

    long long nanoseconds = 0;
    long long kibibytes = 0;
    const std::size_t report = text.find("first_frame_ns=");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || report == std::string::npos ||
        std::sscanf(text.c_str() + report, "first_frame_ns=%lld peak_rss_kib=%lld", &nanoseconds,
                    &kibibytes) != 2)
        fail(std::string(program) + " did not report a first frame:\n" + text);
    return {nanoseconds / 1e6, kibibytes / 1024.0};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Medians {
    double milliseconds[2];
    double mebibytes[2];
};

Medians alternate(const char* const programs[2], int runs, const Measure& measure) {
    // Once each unmeasured, so both start with their files in the page cache.
    measure(programs[0]);
    measure(programs[1]);

    std::vector<double> milliseconds[2];
    std::vector<double> mebibytes[2];
    for (int run = 0; run < runs; ++run) {
        // Alternating which goes first cancels drift in the machine's load.
        for (int step = 0; step < 2; ++step) {
            const int which = (run + step) % 2;
            const Sample sample = measure(programs[which]);
            milliseconds[which].push_back(sample.milliseconds);
            mebibytes[which].push_back(sample.mebibytes);
        }
    }
    return {{median(milliseconds[0]), median(milliseconds[1])},
            {median(mebibytes[0]), median(mebibytes[1])}};
}

void printTimes(const std::string& label, const double time[2]) {
    std::printf("%-36s %9.1f ms %9.1f ms %7.2f\n", label.c_str(), time[0], time[1],
                time[0] / time[1]);
}

int measureDamage(const char* platform, const char* const programs[2], int runs, bool verbose) {
#ifdef BENCH_X_DAMAGE
    std::string whyNot;
    const std::unique_ptr<DamageClock> clock = DamageClock::open(whyNot);
    if (!clock) {
        std::printf("(no X damage rows: %s)\n", whyNot.c_str());
        return EXIT_SUCCESS;
    }
    const Medians medians = alternate(programs, runs, [&](const char* program) {
        return Sample{clock->measure(program, verbose), 0};
    });
    printTimes("first frame, X damage, " + std::string(platform), medians.milliseconds);
    if (clock->repeatedStarts())
        std::printf("(%d starts repeated: the window was mapped before it was watched)\n",
                    clock->repeatedStarts());
#else
    (void)platform, (void)programs, (void)runs, (void)verbose;
    std::printf("(no X damage rows: built without xcb-damage)\n");
#endif
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char* argv[]) {
    int runs = 30;
    bool damage = false;
    bool verbose = false;
    int first = 1;
    for (; first < argc && std::strncmp(argv[first], "--", 2) == 0; ++first) {
        if (std::strcmp(argv[first], "--runs") == 0 && first + 1 < argc)
            runs = std::max(1, std::atoi(argv[++first]));
        else if (std::strcmp(argv[first], "--xdamage") == 0)
            damage = true;
        else if (std::strcmp(argv[first], "--verbose") == 0)
            verbose = true;
        else
            break;
    }
    if (argc - first != 3) {
        std::fprintf(stderr,
                     "usage: %s [--runs N] [--xdamage [--verbose]] PLATFORM CALCULATOR FLOOR\n",
                     argv[0]);
        return EXIT_FAILURE;
    }
    const char* platform = argv[first];
    const char* const programs[2] = {argv[first + 1], argv[first + 2]};
    if (damage) return measureDamage(platform, programs, runs, verbose);

    const Medians medians = alternate(programs, runs, runOnce);
    printTimes("start-up to first frame, " + std::string(platform), medians.milliseconds);
    std::printf("%-36s %8.1f MiB %8.1f MiB %7.2f\n",
                ("peak memory, " + std::string(platform)).c_str(), medians.mebibytes[0],
                medians.mebibytes[1], medians.mebibytes[0] / medians.mebibytes[1]);
    return EXIT_SUCCESS;
}
