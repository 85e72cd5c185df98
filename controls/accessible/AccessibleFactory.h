#pragma once

#include <QAccessibleInterface>
#include <QObject>
#include <QString>

// A factory for QAccessible::installFactory that gives Interface to objects of exactly the
// class Control: Qt asks once for each class name up an object's hierarchy, so a subclass
// keeps whatever answers for its own name.
template <typename Control, typename Interface>
QAccessibleInterface* createAccessibleFor(const QString& className, QObject* object) {
    if (className != QLatin1String(Control::staticMetaObject.className())) return nullptr;
    auto* control = qobject_cast<Control*>(object);
    return control ? new Interface(control) : nullptr;
}
