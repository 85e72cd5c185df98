#include "look/FontStandIns.h"

#include "look/DesignFonts.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

TFontStandIns::TFontStandIns() {
    qApp->installEventFilter(this);
}

TFontStandIns::~TFontStandIns() {
    qApp->removeEventFilter(this);
}

bool TFontStandIns::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FontChange || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    QFont font = widget->font();
    const QString family = DesignFonts::family(font.family());
    if (family == font.family()) return false;
    font.setFamily(family);
    // Delivers a change of its own; the widget never lays out in the family it was given.
    widget->setFont(font);
    return true;
}
