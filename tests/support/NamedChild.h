#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

// A window's control by its object name, the name its design gives it: the windows keep
// their controls to themselves.
template <typename Control = QWidget> Control* namedChild(const QObject& window, const char* name) {
    auto* found = window.findChild<Control*>(QLatin1String(name));
    if (!found) qFatal("no %s in %s", name, window.metaObject()->className());
    return found;
}
