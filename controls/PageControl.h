#pragma once

#include <QTabWidget>

// The main window's tab control: a tab widget whose tab row tells assistive technology only
// about the tabs a user can see.
class TPageControl : public QTabWidget {
    Q_OBJECT

public:
    explicit TPageControl(QWidget* parent = nullptr);
};
