#pragma once

#include <QObject>
#include <utility>

class QLineEdit;
class QString;

// A double click on a number in an entry selects the whole number, as written in either
// decimal convention: "-1.5E+15", "5,64", "1,000.5". Elsewhere a double click selects a
// word, as before.
class TNumberSelection : public QObject {
    Q_OBJECT

public:
    explicit TNumberSelection(QLineEdit& entry);

    // Start and length of the number in `text` that touches the cursor position `at`;
    // a length of 0 when there is none.
    static std::pair<int, int> numberAt(const QString& text, int at);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit& m_entry;
};
