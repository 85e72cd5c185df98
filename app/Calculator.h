#pragma once

class TAboutBox;
class TAboutBox1;
class TAboutBox2;

// The dialogs live for the whole run, hidden until the Help menu shows them.
extern TAboutBox* AboutBox;
extern TAboutBox1* AboutBox1;
extern TAboutBox2* AboutBox2;

// Everything a start of the program does once the application object exists:
// names the application, creates and shows the main window, creates the dialogs.
// Waits for nothing, so tests and benchmarks start the program the same way.
void createApplicationWindows();

// Destroys the four windows again (the end of a run).
void destroyApplicationWindows();
