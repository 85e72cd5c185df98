#include "look/DesignLook.h"

#include "look/DesignFonts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QWidget>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace DesignLook {

namespace {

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
    return pixelFont(DesignFonts::SansSerif, MenuFontPixels);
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
