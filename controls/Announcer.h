#pragma once

#include <QObject>
#include <QString>

// Says a sentence through the screen reader without showing anything: an invisible
// notification in its window's accessibility tree, which appears with the sentence.
class TAnnouncer : public QObject {
    Q_OBJECT

public:
    explicit TAnnouncer(QObject* window);

    // The sentence last said; the notification's name.
    QString message() const { return m_message; }
    void announce(const QString& message);

signals:
    // After each announcement, for whoever else listens in the program.
    void announced(const QString& message);

private:
    QString m_message;
};
