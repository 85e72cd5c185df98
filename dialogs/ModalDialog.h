#pragma once

#include <Qt>

class QDialog;

// The window flags of the program's dialog frame. A dialog passes them to its constructor:
// changed later, they make Qt re-style every control the dialog already holds.
Qt::WindowFlags dialogFrameFlags();

// Gives `dialog` the program's dialog frame: caption with a close box, fixed size, no
// minimize or maximize box.
void setDialogFrame(QDialog& dialog);

// Shows `dialog` modally and returns once it is closed; its result is not reported.
// The first showing centres it on the screen and focuses the first control of its keyboard
// order; later showings put it where it was left, with the focus it had when it was closed.
// Closing only hides the dialog, so whatever the user changed in it stays.
void showModally(QDialog& dialog);
