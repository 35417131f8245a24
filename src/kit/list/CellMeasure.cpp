/*
 * Pins a content view to a list cell and finds its natural height by moving the cell into a
 * private view tree for the length of a measure.
 */
#include "kit/list/CellMeasure.h"

#include "kit/View.h"
#include "kit/layout/ConstraintMaker.h"

#include <algorithm>

namespace kit {

CellContent::CellContent(View* cell) : m_cell(cell), m_view(new View) {
    cell->addSubview(m_view);
    m_view->makeConstraints([&](ConstraintMaker& m) {
        m.top().leading().trailing().equalToSuperview();
        m_bottom = m.bottom().equalToSuperview().constraint();
        // Nothing else holds the height while measuring: the content decides it.
        m.height().equalTo(0).priority(50);
    });
}

void CellContent::fitToCell() {
    // While the bottom link is off, the constraints decide the height, and a frame set here would
    // disturb the measure.
    if (m_bottom.isActive()) m_view->setFrame(QRectF(QPointF(), m_cell->bounds().size()));
}

double CellContent::fittingHeight(double width) {
    static View* measureRoot = nullptr;
    if (!measureRoot) {
        measureRoot = new View;
        measureRoot->setFrame(QRectF(0, 0, 10000, 10000));
    }
    View* parent = m_cell->superview();
    const auto siblings = parent ? parent->subviews() : std::vector<View*>{};
    // Remembered so that the cell returns to the same place among its siblings.
    const int index = parent ? int(std::find(siblings.begin(), siblings.end(), m_cell) - siblings.begin()) : 0;
    const QRectF frame = m_cell->frame();
    measureRoot->addSubview(m_cell);
    m_cell->setFrame(QRectF(0, 0, width, 1));
    // From here the cell's height of 1 no longer binds the content, so only the width set above
    // limits it.
    m_bottom.deactivate();
    measureRoot->layoutIfNeeded();
    const double height = m_view->frame().height();
    m_bottom.activate();
    if (parent) parent->insertSubview(m_cell, index);
    else m_cell->removeFromSuperview();
    m_cell->setFrame(frame);
    return height;
}

} // namespace kit
