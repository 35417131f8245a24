/*
 * Finds the part of a view that the nearest scroll view above it shows, and observes that scroll
 * view. Each rect() call walks the superviews afresh and moves the registration if the answer
 * changed, so no notification arrives before the first rect().
 */
#include "kit/scroll/VisibleWindow.h"

#include "kit/scroll/ScrollView.h"

namespace kit {

VisibleWindow::VisibleWindow(View* view, std::function<void()> moved) : m_view(view), m_moved(std::move(moved)) {}

VisibleWindow::~VisibleWindow() { follow(nullptr); }

void VisibleWindow::follow(ScrollView* scroll) {
    if (scroll == m_scroll) return;
    // The QPointer reads null once the scroll view is destroyed, so nothing is called on it then.
    if (m_scroll) m_scroll->removeObserver(this);
    m_scroll = scroll;
    if (scroll) scroll->addObserver(this);
}

QRectF VisibleWindow::rect() {
    ScrollView* scroll = nullptr;
    for (View* v = m_view->superview(); v && !scroll; v = v->superview()) scroll = qobject_cast<ScrollView*>(v);
    follow(scroll);
    const QRectF bounds = m_view->bounds();
    if (!scroll) return bounds;
    const QRectF shown = scroll->convertRect(QRectF(QPointF(), scroll->frame().size()), m_view).translated(bounds.topLeft());
    return shown.intersected(bounds);
}

void VisibleWindow::scrollViewDidScroll(ScrollView*) {
    if (m_moved) m_moved();
}

void VisibleWindow::scrollViewDidLayoutSubviews(ScrollView*) { m_view->setNeedsLayout(); }

} // namespace kit
