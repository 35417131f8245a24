#pragma once

// The frames of a tree, and those a layout taking the tree from scratch gives it: what a layout
// that took in changes one by one should have reached.
#include "kit/View.h"
#include "kit/ViewPrivate.h"

#include <QRectF>
#include <vector>

namespace bvtest {

// Every view's frame under `v`, in tree order.
inline std::vector<QRectF> framesUnder(kit::View* v) {
    std::vector<QRectF> frames{v->frame()};
    for (kit::View* s : v->subviews())
        for (const QRectF& f : framesUnder(s)) frames.push_back(f);
    return frames;
}

// Lays the tree out again with a new layout engine, which takes the whole tree at once.
inline std::vector<QRectF> framesFromScratch(kit::View& root) {
    kit::View::Private::of(&root)->engine.reset();
    root.layoutIfNeeded();
    return framesUnder(&root);
}

} // namespace bvtest
