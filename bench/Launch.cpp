/*
 * Starts a program with its output on a pipe and collects what it writes. launch() sets up the
 * pipe, the descriptor moves and the child's environment, reads the clock, then spawns and returns
 * the process id and the pipe's read end, which the caller closes. The pipe should be drained
 * before the child is waited for, since a full pipe would block its writes.
 */
#include "Launch.h"

#include "FirstFrame.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <spawn.h>
#include <string_view>
#include <unistd.h>
#include <vector>

extern char** environ;

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

void fail(const std::string& what) {
    std::fprintf(stderr, "bench-startup: %s\n", what.c_str());
    std::exit(EXIT_FAILURE);
}

Launched launch(const char* program, bool stayAfterFrame) {
    int output[2];
    if (pipe(output) != 0) fail("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Qt's warnings come along on the same pipe, shown only should the start fail.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);

    // Inherited copies of both variables are dropped, so a value in the launcher's own environment
    // cannot contradict this start.
    const auto ours = [](std::string_view variable) {
        for (const char* name : {LaunchTimeVariable, StayAfterFrameVariable})
            if (variable.starts_with(std::string(name) + "=")) return true;
        return false;
    };
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        if (!ours(*variable)) variables.emplace_back(*variable);
    if (stayAfterFrame) variables.push_back(std::string(StayAfterFrameVariable) + "=1");
    const std::size_t launchSlot = variables.size();
    variables.emplace_back();
    std::vector<char*> environment;

    char* const arguments[] = {const_cast<char*>(program), nullptr};
    Launched child;
    // The time is taken last, so the setting-up above does not count.
    child.launchedNs = monotonicNanoseconds();
    variables[launchSlot] =
        std::string(LaunchTimeVariable) + "=" + std::to_string(child.launchedNs);
    // Pointers are collected only now, because growing the vector or assigning the launch slot can
    // move the texts.
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    const int spawned =
        posix_spawn(&child.pid, program, &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    // While the launcher held this write end open, readToEnd() would never see the end.
    close(output[1]);
    // posix_spawn returns the error number itself, so errno is not consulted.
    if (spawned != 0) fail(std::string("cannot start ") + program + ": " + std::strerror(spawned));
    child.output = output[0];
    return child;
}

bool readSome(int fd, std::string& text) {
    char buffer[256];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    // A read error ends the text just as end of file does.
    if (n <= 0) return false;
    text.append(buffer, static_cast<std::size_t>(n));
    return true;
}

std::string readToEnd(int fd) {
    std::string text;
    while (readSome(fd, text)) {
    }
    return text;
}
