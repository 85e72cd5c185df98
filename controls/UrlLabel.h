#pragma once

#include "look/DesignColors.h"

#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;
class QMessageBox;

// A label that works as a web link: blue underlined caption, pointing-hand cursor, opens
// its address on a left click and offers "Copy" on its context menu. When the desktop
// reports that it could not open the address, a message box over the window says so.
class TUrlLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString URL READ URL WRITE setURL)
    Q_PROPERTY(QColor ActiveColor READ activeColor WRITE setActiveColor)

public:
    explicit TUrlLabel(QWidget* parent = nullptr);
    ~TUrlLabel() override;

    // The address to open; when blank, the caption is opened instead.
    QString URL() const { return m_url; }
    void setURL(const QString& url) { m_url = url; }
    // What a click opens: the address, or the caption when the address is blank.
    QString target() const;

    QColor activeColor() const { return m_activeColor; }
    void setActiveColor(const QColor& color) { m_activeColor = color; }

    // The colour the caption is drawn in.
    QColor fontColor() const;
    void setFontColor(const QColor& color);

signals:
    // A left press and release inside the label; raised before the address is opened.
    void clicked();

protected:
    // Opens the address (or the caption when the address is blank), and tells the user when
    // the desktop could not.
    void click();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Follows the link for a screen reader's press action.
    friend class TUrlLabelAccessible;

    void copyCaption();
    void pressLeft();
    void tellNotOpened(const QString& address);
    // Loads the hand for the device pixel ratio, registers it and takes it as the cursor.
    void loadHand(qreal ratio);

    QString m_url;
    // Text colour saved when the left button goes down, put back when it comes up.
    QColor m_savedColor = DesignLook::Black;
    // Text colour while the left button is held down on the label.
    QColor m_activeColor = DesignLook::Purple;
    QMenu* m_linkMenu = nullptr;
    QAction* m_copyItem = nullptr;
    // The box that says the address could not be opened, while it stands.
    QPointer<QMessageBox> m_notOpenedBox;
    // The left button is down and went down on the label.
    bool m_leftHeld = false;
    // The release of the current left press may count as a click (not after a double click).
    bool m_clickArmed = false;
};
