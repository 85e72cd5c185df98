#pragma once

#include <functional>

class TAboutBox;
class TAboutBox1;
class TAboutBox2;

// The dialogs live for the whole run, hidden until the Help menu shows them.
extern TAboutBox* AboutBox;
extern TAboutBox1* AboutBox1;
extern TAboutBox2* AboutBox2;

// Everything a start of the program does once the application object exists:
// names the application, creates and shows the main window, creates the dialogs.
// Returns with every window and control built; waits for nothing.
void createApplicationWindows();

// The same in the program's own order: shows the main window with what its first frame
// shows and returns. The other sheets and the dialogs are built once that frame is on
// screen, before any input is handled (or at once, should anything ask for them sooner).
// `frameShown`, if given, runs when the first frame is on screen, before that building.
void startApplicationWindows(std::function<void()> frameShown = {});

// Destroys the four windows again (the end of a run).
void destroyApplicationWindows();
