#pragma once

#include <QObject>

class QLineEdit;

// An entry too narrow for its text shows the whole text as its tooltip; one that holds its
// text whole has none. Kept in step with the text, the font and the entry's size.
class TCutTextTip : public QObject {
    Q_OBJECT

public:
    explicit TCutTextTip(QLineEdit& entry);

    // Whether the entry shows its whole text without scrolling.
    static bool textFits(const QLineEdit& entry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();

    QLineEdit& m_entry;
};
