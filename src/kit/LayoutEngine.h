#pragma once

#include "kit/LayoutConstraint.h"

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

    // Something of the tree changed that the engine was not told of in detail: the next update
    // takes the whole tree again.
    void setStructureDirty();
    // The views and constraints of the subtree under `v` joined the tree: the next update takes
    // them in.
    void subtreeAdded(View* v);
    // The subtree under `v` is about to leave the tree: its views and constraints leave the layout
    // now, and the constraints between it and the rest of the tree end.
    void subtreeRemoved(View* v);
    // `v`, in the tree, is now placed by constraints.
    void viewUsesConstraints(View* v);
    // A constraint of the tree was switched on or off.
    void constraintToggled(const LayoutConstraint& c);
    // Leading and trailing changed sides: every constraint is built again.
    void setDirectionChanged();
    void constantChanged(LayoutConstraint::Private* c);
    void priorityChanged(LayoutConstraint::Private* c);
    void forgetView(View* v);
    // A view of the tree has a new frame: the frames of hand-placed views under it are read again
    // at the next update, and a solved frame set from outside is written again.
    void noteMoved(const View* v);
    // A view of the tree shows its subviews from another origin (a scroll view scrolled): the
    // frames of hand-placed views under it are read again at the next update.
    void noteOriginMoved(const View* v);
    // `v`, a solved view of the tree, was marked as having an intrinsic size to read again.
    void sizeMayHaveChanged(View* v);
    // Syncs, solves and writes frames; returns whether any frame changed.
    bool update();
    // How many solved frames the updates so far worked out and compared with the views' own: the
    // work of a pass, which follows the views that changed rather than the views of the tree.
    std::size_t framesChecked() const;
    // How many solved views the updates so far looked at for an intrinsic size to read again:
    // those marked since their sizes were last read, rather than every view of the tree.
    std::size_t sizesChecked() const;
    // Whether the next update has anything to take in.
    bool hasChanges() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kit
