#pragma once

#include "kit/scroll/ScrollViewDelegate.h"

#include <QPointer>
#include <QRectF>
#include <functional>

namespace kit {

class ScrollView;
class View;

// The part of a view that the nearest scroll view above it shows, for content that does not
// scroll by itself (the rows of a tall card in a list): its owner makes views for that part only.
// When the scroll view scrolls, `moved` runs (the scroll view has placed its content by then);
// when it lays out, the view is marked for layout, so that it lays out in the same pass once the
// scroll view has placed it. Not copyable; it stops listening when it goes.
class VisibleWindow : private ScrollViewDelegate {
public:
    VisibleWindow(View* view, std::function<void()> moved);
    ~VisibleWindow() override;
    VisibleWindow(const VisibleWindow&) = delete;
    VisibleWindow& operator=(const VisibleWindow&) = delete;

    // The view's visible part in its own coordinates: its bounds met by the scroll view's frame,
    // or its whole bounds with no scroll view above it. It listens to the scroll view above the
    // view now, so that a view moved to another list follows that one.
    QRectF rect();

private:
    void scrollViewDidScroll(ScrollView*) override;
    void scrollViewDidLayoutSubviews(ScrollView*) override;
    void follow(ScrollView* scroll);

    View* m_view;
    std::function<void()> m_moved;
    QPointer<ScrollView> m_scroll;
};

} // namespace kit
