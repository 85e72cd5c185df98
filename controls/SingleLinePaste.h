#pragma once

#include <QClipboard>
#include <QObject>

class QLineEdit;
class QString;

// A single-line entry pastes the text before the first line break, as a spreadsheet cell or
// a terminal line is copied with one at its end: by key (Ctrl+V, Shift+Insert), by the
// context menu's Paste and by the middle-click paste of the selection.
class TSingleLinePaste : public QObject {
    Q_OBJECT

public:
    explicit TSingleLinePaste(QLineEdit& entry);

    static QString firstLine(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paste(QClipboard::Mode mode);
    void openContextMenu(const QPoint& at);

    QLineEdit& m_entry;
};
