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

    // Called as a result field is written.
    static void wrote(QLineEdit* field);
    // Says at once what every window gathered, as a message box is about to open.
    static void sayAllPending();

    void say();

private:
    void gather(QLineEdit* field);

    TAnnouncer* m_announcer;
    QStringList m_phrases;
};
