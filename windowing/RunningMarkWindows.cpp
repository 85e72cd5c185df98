#include "windowing/RunningMark.h"

#include <windows.h>

// A named mutex, as Windows programs mark themselves for their installers. The name is fixed,
// not taken from the program's folder, so a copy unpacked from the zip is seen as well as the
// installed one. "Global\" puts it in the one namespace of every session: the installer, run
// by one user, sees a copy another user has open from the shared Program Files folder.
namespace RunningMark {

namespace {
constexpr wchar_t mutexName[] = L"Global\\ZorvellCalculator.Running";
}

// The handle stays open: Windows closes it when the process ends, and the mutex goes with
// the last copy. A second copy opens the same mutex and runs as the first.
void set() {
    CreateMutexW(nullptr, FALSE, mutexName);
}

} // namespace RunningMark
