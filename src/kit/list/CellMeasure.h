#pragma once

#include "kit/layout/Constraint.h"

namespace kit {

class View;

// The content view of a list cell, pinned to the cell's edges. While the cell is measured its
// bottom link is let go, so that the content's own constraints decide the height (self-sizing
// rows and items).
class CellContent {
public:
    explicit CellContent(View* cell);

    View* view() const { return m_view; }
    // Sizes the content view to the cell at once (outside a measure), so that a cell's own layout,
    // run before the constraints are solved again, reads its final bounds.
    void fitToCell();
    // The compressed height the content's constraints give the cell at `width`, measured in a
    // private tree; the cell is put back where it was.
    double fittingHeight(double width);

private:
    View* m_cell;
    View* m_view;
    Constraint m_bottom;
};

} // namespace kit
