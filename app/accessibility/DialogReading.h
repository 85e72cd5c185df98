#pragma once

#include <QObject>

// Each time a dialog of the program opens, its text becomes its accessible description, so
// that a screen reader reads the title and then the text, not only the focused button.
// Message boxes are read well as they are and are left alone.
class TDialogReading : public QObject {
    Q_OBJECT

public:
    explicit TDialogReading(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
