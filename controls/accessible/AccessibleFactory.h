#pragma once

#include <QAccessibleInterface>
#include <QObject>
#include <QString>

// What screen readers hear of the program's widgets and of the Qt controls its windows use,
// as one factory: the interface for `object` asked for as `className`, or null for Qt's own.
QAccessibleInterface* createControlsAccessible(const QString& className, QObject* object);

// Installs that factory. The widgets call it as they are built and the program before its
// windows: Qt forgets its factories with the application object, and ignores one it holds.
void installControlsAccessibility();

// A creator for the factory that gives Interface to objects of exactly the
// class Control: Qt asks once for each class name up an object's hierarchy, so a subclass
// keeps whatever answers for its own name.
template <typename Control, typename Interface>
QAccessibleInterface* createAccessibleFor(const QString& className, QObject* object) {
    if (className != QLatin1String(Control::staticMetaObject.className())) return nullptr;
    auto* control = qobject_cast<Control*>(object);
    return control ? new Interface(control) : nullptr;
}
