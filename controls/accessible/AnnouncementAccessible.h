#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class TAnnouncer;

// An announcer as assistive technology sees it: a notification named by its sentence,
// shown to screen readers only.
class TAnnouncementAccessible : public QAccessibleInterface {
public:
    explicit TAnnouncementAccessible(TAnnouncer* announcer);

    bool isValid() const override;
    QObject* object() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;

    // This interface for `object` where it is asked for as `className` and is an announcer,
    // else null: one of the answers of the controls' factory.
    static QAccessibleInterface* create(const QString& className, QObject* object);

private:
    QPointer<TAnnouncer> m_announcer;
};
