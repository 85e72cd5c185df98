#pragma once

#include <QObject>
#include <QStringList>

class QLineEdit;
class QWidget;
class TAnnouncer;

// What a calculation wrote, said by the screen reader once the calculation is done or a
// message box interrupts it: each result field's name, value and unit. A sighted user
// sees nothing of it.
class TResultAnnouncement : public QObject {
    Q_OBJECT

public:
    explicit TResultAnnouncement(QWidget& window);

    // A result field was written, its text changed or not.
    void gather(QLineEdit& field);
    // Says at once what was gathered, as a message box is about to open.
    void say();

private:
    QWidget& m_window;
    TAnnouncer* m_announcer;
    QStringList m_phrases;
};
