#pragma once

// The mark the program holds while it runs, by which its installer and uninstaller see that
// it runs and leave its files alone. One source file for each platform; the build picks it.
namespace RunningMark {

// Sets the mark for the rest of the process's life: the process's end takes it away, however
// the program ends.
void set();

} // namespace RunningMark
