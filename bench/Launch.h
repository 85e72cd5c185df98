#pragma once

#include <string>
#include <sys/types.h>

// A program started by the launcher, its standard output and error on one pipe.
struct Launched {
    pid_t pid = 0;
    int output = -1;
    // CLOCK_MONOTONIC just before the spawn, in nanoseconds.
    long long launchedNs = 0;
};

long long monotonicNanoseconds();

[[noreturn]] void fail(const std::string& what);

// Starts the program without arguments, telling it the launch time. With stayAfterFrame it
// goes on running after its first frame, as a user's would, until it is killed.
Launched launch(const char* program, bool stayAfterFrame);

// What one read of fd gives, appended to text; false at its end.
bool readSome(int fd, std::string& text);

// Everything the program wrote, up to its end.
std::string readToEnd(int fd);
