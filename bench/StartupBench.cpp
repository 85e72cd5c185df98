// Starts the calculator and the bare Qt floor alternately, each in a fresh process, and
// prints the medians of their time to first frame and peak memory, and the ratios.
//
//   bench-startup [--runs N] PLATFORM CALCULATOR FLOOR
//
// The platform is taken from QT_QPA_PLATFORM as inherited; PLATFORM only labels the rows.
// Each start gets the launcher's CLOCK_MONOTONIC reading just before the spawn, so the time
// covers exec, dynamic linking and static initialisation as well, to the nanosecond; the
// kernel's own start time of a process is only kept in 10 ms ticks.

#include "FirstFrame.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double milliseconds = 0;
    double mebibytes = 0;
};

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "bench-startup: %s\n", what.c_str());
    std::exit(EXIT_FAILURE);
}

Sample runOnce(const char* program) {
    int output[2];
    if (pipe(output) != 0) fail("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Qt's warnings come along on the same pipe, shown only should the start fail.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);

    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        if (!std::string_view(*variable).starts_with(LaunchTimeVariable + std::string("=")))
            variables.emplace_back(*variable);
    const std::size_t launchSlot = variables.size();
    variables.emplace_back();
    std::vector<char*> environment;

    char* const arguments[] = {const_cast<char*>(program), nullptr};
    pid_t child = 0;
    // The time is taken last, so the setting-up above does not count.
    variables[launchSlot] =
        std::string(LaunchTimeVariable) + "=" + std::to_string(monotonicNanoseconds());
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    const int spawned =
        posix_spawn(&child, program, &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) fail(std::string("cannot start ") + program + ": " + std::strerror(spawned));

    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);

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

} // namespace

int main(int argc, char* argv[]) {
    int runs = 30;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--runs") == 0) {
        runs = std::max(1, std::atoi(argv[2]));
        first = 3;
    }
    if (argc - first != 3) {
        std::fprintf(stderr, "usage: %s [--runs N] PLATFORM CALCULATOR FLOOR\n", argv[0]);
        return EXIT_FAILURE;
    }
    const char* platform = argv[first];
    const char* programs[2] = {argv[first + 1], argv[first + 2]};

    // Once each unmeasured, so both start with their files in the page cache.
    runOnce(programs[0]);
    runOnce(programs[1]);

    std::vector<double> milliseconds[2];
    std::vector<double> mebibytes[2];
    for (int run = 0; run < runs; ++run) {
        // Alternating which goes first cancels drift in the machine's load.
        for (int step = 0; step < 2; ++step) {
            const int which = (run + step) % 2;
            const Sample sample = runOnce(programs[which]);
            milliseconds[which].push_back(sample.milliseconds);
            mebibytes[which].push_back(sample.mebibytes);
        }
    }

    const double time[2] = {median(milliseconds[0]), median(milliseconds[1])};
    const double memory[2] = {median(mebibytes[0]), median(mebibytes[1])};
    std::printf("%-36s %9.1f ms %9.1f ms %7.2f\n",
                ("start-up to first frame, " + std::string(platform)).c_str(), time[0], time[1],
                time[0] / time[1]);
    std::printf("%-36s %8.1f MiB %8.1f MiB %7.2f\n",
                ("peak memory, " + std::string(platform)).c_str(), memory[0], memory[1],
                memory[0] / memory[1]);
    return EXIT_SUCCESS;
}
