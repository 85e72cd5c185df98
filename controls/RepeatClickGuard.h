#pragma once

#include <QElapsedTimer>
#include <QObject>

class QMenu;

// Keeps a context menu open against a repeat of the right click that opened it. A screen
// reader's assistive click can arrive twice, the second on the menu that the first one just
// opened; it would close the menu again at once.
class TRepeatClickGuard : public QObject {
    Q_OBJECT

public:
    explicit TRepeatClickGuard(QMenu& menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QElapsedTimer m_shown;
};
