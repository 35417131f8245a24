#pragma once

#include <QPointF>

namespace kit {

class ScrollView;

// What a scroll view tells its delegate; every method is optional.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView*) {}
    virtual void scrollViewWillBeginDragging(ScrollView*) {}
    // `velocity` in points per millisecond; the delegate may move `targetContentOffset`, where the
    // content will come to rest.
    virtual void scrollViewWillEndDragging(ScrollView*, QPointF /*velocity*/, QPointF* /*targetContentOffset*/) {}
    virtual void scrollViewDidEndDragging(ScrollView*, bool /*willDecelerate*/) {}
    virtual void scrollViewWillBeginDecelerating(ScrollView*) {}
    virtual void scrollViewDidEndDecelerating(ScrollView*) {}
    virtual void scrollViewDidEndScrollingAnimation(ScrollView*) {}
    // Content that follows the end of the content (a load-more footer) moves with it.
    virtual void scrollViewDidChangeContentSize(ScrollView*) {}
    // The scroll view lays out (a new size, or marked by setNeedsLayout), before its subclass
    // places its rows: what fills the scroll view's frame follows it here.
    virtual void scrollViewDidLayoutSubviews(ScrollView*) {}
};

} // namespace kit
