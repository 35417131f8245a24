#pragma once

#include "kit/layout/LayoutConstraint.h"

#include <memory>

namespace kit {

class View;

// The constraint layout of one view tree (its root view owns it): keeps every active constraint
// of the tree in one incremental solver, feeds it the frames of views placed by hand, the
// intrinsic sizes and the safe areas, and writes the solved frames back.
class LayoutEngine {
public:
    explicit LayoutEngine(View* root);
    ~LayoutEngine();

    // Constraints were made, removed, switched on or off, or views moved in or out of the tree.
    void setStructureDirty();
    // Leading and trailing changed sides: every constraint is built again.
    void setDirectionChanged();
    void constantChanged(LayoutConstraint::Data* c);
    void priorityChanged(LayoutConstraint::Data* c);
    void forgetView(View* v);
    // A view of the tree has a new frame or shows its subviews from another origin: the frames of
    // hand-placed views are read again, and the solved frames checked, at the next update.
    void noteMoved();
    // Syncs, solves and writes frames; returns whether any frame changed.
    bool update();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace kit
