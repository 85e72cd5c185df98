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

    // Makes the sheets of every TPageControl report through this interface; repeated calls
    // change nothing.
    static void install();

private:
    QTabWidget* m_pages;
};
