#include "look/DesignLook.h"

#include "look/DesignFonts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace DesignLook {

namespace {

const QString MenuFontFamily = QStringLiteral("MS Sans Serif");
constexpr int MenuFontPixels = 11;

} // namespace

QPalette palette(const QPalette& desktop) {
    // Derives the bevel shades (light, mid, dark, shadow) from the button face.
    QPalette palette(ButtonFace);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor text = disabled ? DisabledText : Black;
        palette.setColor(group, QPalette::Window, White);
        palette.setColor(group, QPalette::Base, White);
        palette.setColor(group, QPalette::AlternateBase, ButtonFace);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::PlaceholderText, DisabledText);
        palette.setColor(group, QPalette::Link, LinkBlue);
        palette.setColor(group, QPalette::LinkVisited, Purple);
        palette.setColor(group, QPalette::ToolTipBase, ToolTipYellow);
        palette.setColor(group, QPalette::ToolTipText, Black);
        palette.setColor(group, QPalette::Highlight, desktop.color(group, QPalette::Highlight));
        palette.setColor(group, QPalette::HighlightedText,
                         desktop.color(group, QPalette::HighlightedText));
    }
    return palette;
}

QFont pixelFont(const QString& family, int pixelHeight) {
    QFont font(DesignFonts::family(family));
    font.setPixelSize(pixelHeight);
    return font;
}

QFont menuFont() {
    return pixelFont(MenuFontFamily, MenuFontPixels);
}

void setColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

namespace {

struct DeclaredProperty {
    const char* name;
    QMetaType::Type type;
};

// The properties applyDeclaredLook knows, with their types.
constexpr DeclaredProperty DeclaredProperties[] = {
    {"fontPixels", QMetaType::Int},
    {"textColor", QMetaType::QColor},
    {"baseColor", QMetaType::QColor},
    {"autoSize", QMetaType::Bool},
};

// The control's declared properties that are known and of their type; any other dynamic
// property is reported, so that a misspelt or mistyped one cannot pass unseen.
QVariantMap checkedDeclarations(const QWidget& control) {
    QVariantMap declared;
    for (const QByteArray& name : control.dynamicPropertyNames()) {
        if (name.startsWith("_q_")) continue; // Qt's own bookkeeping
        const QVariant value = control.property(name.constData());
        const auto* known =
            std::find_if(std::cbegin(DeclaredProperties), std::cend(DeclaredProperties),
                         [&](const DeclaredProperty& property) { return name == property.name; });
        if (known == std::cend(DeclaredProperties))
            qWarning("%s: unknown declared property \"%s\"", qPrintable(control.objectName()),
                     name.constData());
        else if (value.typeId() != known->type)
            qWarning("%s: declared property \"%s\" is %s, not %s", qPrintable(control.objectName()),
                     name.constData(), value.typeName(), QMetaType(known->type).name());
        else
            declared.insert(QString::fromLatin1(name), value);
    }
    return declared;
}

} // namespace

void applyDeclaredLook(QWidget& root) {
    QList<QWidget*> controls = root.findChildren<QWidget*>();
    controls.prepend(&root);
    QList<QWidget*> autoSized;
    for (QWidget* control : controls) {
        const QVariantMap declared = checkedDeclarations(*control);
        if (const QVariant pixels = declared.value(u"fontPixels"_s); pixels.isValid()) {
            QFont font = control->font();
            font.setPixelSize(pixels.toInt());
            control->setFont(font);
        }
        if (const QVariant color = declared.value(u"textColor"_s); color.isValid()) {
            const QColor text = color.value<QColor>();
            for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                setColor(control, role, text);
            if (auto* list = qobject_cast<QComboBox*>(control))
                setColor(list->view(), QPalette::Text, text);
        }
        if (const QVariant color = declared.value(u"baseColor"_s); color.isValid())
            setColor(control, QPalette::Base, color.value<QColor>());
        if (declared.value(u"autoSize"_s).toBool()) autoSized << control;
    }
    // Sized last: a caption's size depends on the fonts of all its parents.
    for (QWidget* control : autoSized)
        control->adjustSize();
}

} // namespace DesignLook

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
