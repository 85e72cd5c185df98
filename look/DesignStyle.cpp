#include "look/DesignStyle.h"

#include "look/DesignLook.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>
#include <qdrawutil.h>

namespace {

// The caption starts this far into the box, as on the platform the designs were made on.
constexpr int GroupBoxCaptionIndent = 8;

} // namespace

TDesignStyle::TDesignStyle(QStyle* base) : QProxyStyle(base) {}

void TDesignStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    if (qobject_cast<QMenu*>(widget) || qobject_cast<QMenuBar*>(widget)) {
        widget->setPalette(DesignLook::palette(QApplication::palette()));
        widget->setFont(DesignLook::menuFont());
    }
    // A tooltip takes the desktop's tooltip colours, which on some desktops are a disabled
    // grey on white; the designs' hints are black on light yellow.
    if (widget->inherits("QTipLabel"))
        widget->setPalette(DesignLook::palette(QApplication::palette()));
}

int TDesignStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    // A menu-like popup would open at full length; the designs show 8 items and a scroll bar.
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QRect TDesignStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                   SubControl subControl, const QWidget* widget) const {
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (control == CC_GroupBox && subControl == SC_GroupBoxLabel) {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (box && !(box->subControls & SC_GroupBoxCheckBox) &&
            !(box->textAlignment & (Qt::AlignHCenter | Qt::AlignRight)))
            rect.moveLeft(option->rect.left() + GroupBoxCaptionIndent);
    }
    return rect;
}

void TDesignStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    if (control == CC_ComboBox) {
        // Drawn as a field like the entries beside it; the item text is drawn separately.
        if (const auto* list = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            QStyleOptionComboBox field(*list);
            field.editable = true;
            QProxyStyle::drawComplexControl(control, &field, painter, widget);
            return;
        }
    }
    if (control == CC_GroupBox) {
        if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
            if (box->subControls & SC_GroupBoxFrame) drawGroupBoxFrame(*box, painter, widget);
            QStyleOptionGroupBox caption(*box);
            caption.subControls &= ~SC_GroupBoxFrame;
            QProxyStyle::drawComplexControl(control, &caption, painter, widget);
            // A group box that is a keyboard stop shows its focus around the caption.
            if (box->state & State_HasFocus && !(box->subControls & SC_GroupBoxCheckBox)) {
                QStyleOptionFocusRect focus;
                focus.QStyleOption::operator=(*box);
                focus.rect = subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget);
                proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
            }
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void TDesignStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    // A hidden tab that is current still gets drawn, from an empty rectangle the base style
    // widens into a fragment of a tab across the pane's edge.
    if (element == CE_TabBarTab && option->rect.isEmpty()) return;
    QProxyStyle::drawControl(element, option, painter, widget);
}

void TDesignStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    // A desktop theme draws a tooltip in colours of its own; the designs' hint is a plain box
    // in the hint colours, as Qt's common style draws it.
    if (element == PE_PanelTipLabel) {
        const QBrush fill = option->palette.toolTipBase();
        qDrawPlainRect(painter, option->rect, option->palette.toolTipText().color(), 1, &fill);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// One plain line around a transparent interior, so the parent's white shows through. Its top
// runs through the middle of the caption's text height and stops either side of the caption,
// so that controls placed near the top sit inside the frame.
void TDesignStyle::drawGroupBoxFrame(const QStyleOptionGroupBox& box, QPainter* painter,
                                     const QWidget* widget) const {
    const bool captioned = !box.text.isEmpty();
    const QRect caption = subControlRect(CC_GroupBox, &box, SC_GroupBoxLabel, widget);
    const int top = captioned ? caption.top() + box.fontMetrics.height() / 2 : box.rect.top();
    const QRect frame(QPoint(box.rect.left(), top), box.rect.bottomRight() - QPoint(1, 1));
    painter->save();
    painter->setPen(box.palette.color(QPalette::Mid));
    painter->drawLine(frame.topLeft(), frame.bottomLeft());
    painter->drawLine(frame.bottomLeft(), frame.bottomRight());
    painter->drawLine(frame.bottomRight(), frame.topRight());
    if (captioned) {
        painter->drawLine(frame.topLeft(), QPoint(caption.left() - 1, top));
        painter->drawLine(QPoint(caption.right() + 1, top), frame.topRight());
    } else {
        painter->drawLine(frame.topLeft(), frame.topRight());
    }
    painter->restore();
}
