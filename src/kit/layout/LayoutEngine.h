#pragma once

#include "kit/layout/LayoutConstraint.h"

#include <cstddef>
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
    // A view of the tree has a new frame (`v`), or shows its subviews from another origin (null):
    // the frames of hand-placed views are read again at the next update, and a solved frame set
    // from outside is written again.
    void noteMoved(const View* v);
    // Syncs, solves and writes frames; returns whether any frame changed.
    bool update();
    // How many solved frames the updates so far worked out and compared with the views' own: the
    // work of a pass, which follows the views that changed rather than the views of the tree.
    std::size_t framesChecked() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace kit
