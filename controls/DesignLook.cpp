#include "controls/DesignLook.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace DesignLook {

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
    QFont font(family);
    font.setPixelSize(pixelHeight);
    return font;
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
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
    {"textColour", QMetaType::QColor},
    {"baseColour", QMetaType::QColor},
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
        if (const QVariant colour = declared.value(u"textColour"_s); colour.isValid()) {
            const QColor text = colour.value<QColor>();
            for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                setColour(control, role, text);
            if (auto* list = qobject_cast<QComboBox*>(control))
                setColour(list->view(), QPalette::Text, text);
        }
        if (const QVariant colour = declared.value(u"baseColour"_s); colour.isValid())
            setColour(control, QPalette::Base, colour.value<QColor>());
        if (declared.value(u"autoSize"_s).toBool()) autoSized << control;
    }
    // Sized last: a caption's size depends on the fonts of all its parents.
    for (QWidget* control : autoSized)
        control->adjustSize();
}

} // namespace DesignLook

namespace {

constexpr int GroupBoxTopMargin = 3;

} // namespace

DesignStyle::DesignStyle(QStyle* base) : QProxyStyle(base) {}

int DesignStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const {
    // A menu-like popup would open at full length; the designs show 8 items and a scroll bar.
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void DesignStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameGroupBox) {
        // An etched line around a transparent interior: the parent's white shows through.
        // The line runs below the title, where the desktop's style puts it.
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const bool titled = !box || box->isCheckable() || !box->title().isEmpty();
        const int titleHeight =
            titled ? std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                              option->fontMetrics.height())
                   : 0;
        const QRect frame = option->rect.adjusted(0, titleHeight + GroupBoxTopMargin, -1, -1);
        painter->save();
        painter->setPen(option->palette.color(QPalette::Mid));
        painter->drawRect(frame.adjusted(0, 0, -1, -1));
        painter->setPen(option->palette.color(QPalette::Light));
        painter->drawRect(frame.adjusted(1, 1, 0, 0));
        painter->restore();
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void DesignStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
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
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}
