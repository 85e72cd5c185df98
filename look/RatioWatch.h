#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Tells a widget's owner when the widget is to be drawn at another device pixel ratio: when
// it is shown, and when its window moves to a screen of another ratio. Nothing is done while
// the ratio stays the one last told, so at 1x a watch costs no more than its event filter.
class TRatioWatch : public QObject {
    Q_OBJECT

public:
    using Follow = std::function<void(qreal ratio)>;

    // Calls `follow` with the widget's new ratio whenever it differs from the last one;
    // `builtFor` is the ratio the widget is drawn for now. The watch lives with the widget.
    static void watch(QWidget& widget, qreal builtFor, Follow follow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TRatioWatch(QWidget& widget, qreal builtFor, Follow follow);

    QWidget& m_widget;
    qreal m_ratio;
    Follow m_follow;
};
