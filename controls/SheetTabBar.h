#pragma once

#include <QTabBar>

// A tab row of its own class, so that the accessible interface factory can tell it from
// Qt's: Qt's factory answers for every plain QTabBar before any factory of the program.
class TSheetTabBar : public QTabBar {
    Q_OBJECT

public:
    explicit TSheetTabBar(QWidget* parent = nullptr);
};
