#pragma once

namespace kit {

class ScrollView;

// A view that shares the vertical drags of the lists inside it, such as a header that scrolls away
// above its lists. Before a list inside moves its content by a drag or a wheel turn, it offers the
// move to the nearest such view above it, and scrolls itself only by what is left.
class NestedScrollParent {
public:
    virtual ~NestedScrollParent() = default;
    // `delta`: how far the list's content is about to move (positive towards its end, as the finger
    // goes up). `pastStart`: how far the list already is past its start (negative while pulled
    // beyond it). Returns the part of `delta` the parent takes.
    virtual double nestedPreScroll(ScrollView* list, double delta, double pastStart) = 0;
};

} // namespace kit
