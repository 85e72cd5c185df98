#include "look/RatioWatch.h"

#include <QEvent>
#include <QWidget>

void TRatioWatch::watch(QWidget& widget, qreal builtFor, Follow follow) {
    new TRatioWatch(widget, builtFor, std::move(follow));
}

TRatioWatch::TRatioWatch(QWidget& widget, qreal builtFor, Follow follow)
    : QObject(&widget), m_widget(widget), m_ratio(builtFor), m_follow(std::move(follow)) {
    widget.installEventFilter(this);
}

bool TRatioWatch::eventFilter(QObject* watched, QEvent* event) {
    // Qt hands every widget of a window that changes screens a ScreenChangeInternal event,
    // the new ratio already in force.
    if (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal) {
        const qreal ratio = m_widget.devicePixelRatioF();
        if (ratio != m_ratio) {
            m_ratio = ratio;
            m_follow(ratio);
        }
    }
    return QObject::eventFilter(watched, event);
}
