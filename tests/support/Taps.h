#pragma once

#include "kit/View.h"
#include "support/TestSupport.h"

namespace bvtest {

// A tap on the middle of `view` (in `target`, the window the finger is on) where the user sees it:
// the view's tree is laid out first, so that a view whose layout is still waiting to run (as on a
// slow machine) is tapped where it will be painted, not where it stood before.
inline void tapOn(QWidget* target, kit::View* view) {
    view->layoutIfNeeded();
    tap(target, view->convertRect(view->bounds(), nullptr).center());
}

// A tap on segment `index` of the `count` equal segments that `segments` (a segmented control, a
// row of page titles) is split into from left to right.
inline void tapSegment(QWidget* target, kit::View* segments, int index, int count) {
    segments->layoutIfNeeded();
    const QRectF bar = segments->convertRect(segments->bounds(), nullptr);
    tap(target, QPointF(bar.left() + bar.width() * (index + 0.5) / count, bar.center().y()));
}

// Slow drags along `list`, each held still before it lifts (no fling), up while `view` stands below
// what the user sees of the list and down while above, until its middle is in sight; at most
// `drags` of them. `run(ms)` moves the test's time between moves.
inline void dragUntilShown(QWidget* target, kit::View* list, kit::View* view, const std::function<void(int ms)>& run,
                           int drags = 10) {
    for (int i = 0; i < drags; ++i) {
        list->layoutIfNeeded();
        const QRectF shown = list->convertRect(list->bounds(), nullptr).intersected(QRectF(QPointF(), target->size()));
        const QPointF middle = view->convertRect(view->bounds(), nullptr).center();
        if (shown.contains(middle)) return;
        const double x = shown.center().x(), low = shown.bottom() - 40, high = shown.top() + 40;
        const double from = middle.y() > shown.bottom() ? low : high, to = from == low ? high : low;
        const double step = to > from ? 10 : -10;
        mouse(target, QEvent::MouseButtonPress, {x, from});
        for (double y = from; step > 0 ? y <= to : y >= to; y += step) {
            run(16);
            mouse(target, QEvent::MouseMove, {x, y});
        }
        run(200);
        mouse(target, QEvent::MouseButtonRelease, {x, to});
        run(300);
    }
}

} // namespace bvtest
