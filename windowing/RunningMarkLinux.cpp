#include "windowing/RunningMark.h"

// A Linux package manager replaces and removes the files of a running program without harm:
// nothing needs the mark.
namespace RunningMark {

void set() {}

} // namespace RunningMark
