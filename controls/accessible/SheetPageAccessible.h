#pragma once

#include <QAccessibleWidget>

class QTabWidget;

// A sheet of a tab control, for assistive technology: a page named by its tab's caption, so
// that moving into another sheet says which one it is. The stack that holds the sheets is
// plain layout, not a layered pane of its own (TSheetStackAccessible).
class TSheetPageAccessible : public QAccessibleWidget {
public:
    TSheetPageAccessible(QWidget* sheet, QTabWidget* pages);

    QString text(QAccessible::Text t) const override;

    // This interface for `object` where it is asked for as `className` and is a sheet of a
    // TPageControl, the stack's for its stack, else null: answers of the controls' factory.
    static QAccessibleInterface* create(const QString& className, QObject* object);

private:
    QTabWidget* m_pages;
};
