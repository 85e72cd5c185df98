#pragma once

class QMainWindow;
struct TViewHooks;

// Before any window exists: the interfaces through which screen readers hear the controls.
void installAccessibility();

// On the main window, once it is built: the announcements, spoken list items, unit names
// and keys that a screen-reader or keyboard-only user needs beyond the controls themselves.
// The window's hooks tell the announcements what it shows; nothing else calls them.
void attachAccessibility(QMainWindow& mainWindow, TViewHooks& hooks);
