#pragma once

class QWidget;

// Before any window exists: the interfaces through which screen readers hear the controls.
void installScreenReaderSupport();

// On the main window, once it is built: what screen readers hear beyond its controls.
void attachScreenReaderSupport(QWidget& mainWindow);
