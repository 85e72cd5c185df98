#pragma once

#include <QProxyStyle>

class QStyleOptionGroupBox;

// Draws the few things the designs show differently from the desktop's style: lists that
// open as a scrolling list rather than a menu, closed lists as a white field, and group
// boxes as a plain frame without a tinted interior, broken by the caption. It also gives
// the menu bar and every menu, down to the entries' right-click menus, the windows' light
// colours and one font: a menu is a window of its own and inherits neither from the window
// it belongs to. A tooltip, a window of its own too, gets the designs' hint colours.
class TDesignStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit TDesignStyle(QStyle* base);

    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    void drawGroupBoxFrame(const QStyleOptionGroupBox& box, QPainter* painter,
                           const QWidget* widget) const;
};
