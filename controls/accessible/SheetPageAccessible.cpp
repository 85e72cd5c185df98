#include "controls/accessible/SheetPageAccessible.h"

#include "controls/PageControl.h"
#include "controls/accessible/SheetStackAccessible.h"
#include "controls/accessible/SheetTabAccessible.h"

#include <QStackedWidget>

namespace {

// The tab control whose stack holds `stack`, if it is one of ours.
TPageControl* pagesOfStack(QObject* stack) {
    if (!qobject_cast<QStackedWidget*>(stack)) return nullptr;
    return qobject_cast<TPageControl*>(stack->parent());
}

} // namespace

TSheetPageAccessible::TSheetPageAccessible(QWidget* sheet, QTabWidget* pages)
    : QAccessibleWidget(sheet, QAccessible::PropertyPage), m_pages(pages) {}

QString TSheetPageAccessible::text(QAccessible::Text t) const {
    const int index = m_pages->indexOf(widget());
    if (t != QAccessible::Name || !widget()->accessibleName().isEmpty() || index < 0)
        return QAccessibleWidget::text(t);
    return TSheetTabAccessible(m_pages->tabBar(), index).text(t);
}

QAccessibleInterface* TSheetPageAccessible::create(const QString& className, QObject* object) {
    if (className == QLatin1String(QStackedWidget::staticMetaObject.className()) &&
        pagesOfStack(object))
        return new TSheetStackAccessible(static_cast<QStackedWidget*>(object));
    if (className == QLatin1String(QWidget::staticMetaObject.className()) && object->parent())
        if (TPageControl* pages = pagesOfStack(object->parent()))
            return new TSheetPageAccessible(static_cast<QWidget*>(object), pages);
    return nullptr;
}
