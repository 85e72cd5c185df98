#pragma once

#include <QAccessibleWidget>

class QComboBox;

// A drop-down list that takes no typing, for assistive technology: named by its caption, its
// value and text the current item as it is said (an item's accessible text, else its shown
// text), so that a screen reader says the item when the list gets the focus.
class TComboBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TComboBoxAccessible(QComboBox* list);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTextInterface: the current item, read only, one attribute run over it all.
    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // This interface for `object` where it is asked for as `className` and is one it
    // stands for, else null: one of the answers of the controls' factory.
    static QAccessibleInterface* create(const QString& className, QObject* object);

private:
    QComboBox* list() const;
    QString currentItem() const;
};
