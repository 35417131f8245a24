#include "kit/list/CellMeasure.h"

#include "kit/View.h"
#include "kit/list/TableViewCell.h"

namespace kit {

double fittingHeight(View* view, View* content, double width) {
    static View* measureRoot = nullptr;
    if (!measureRoot) {
        measureRoot = new View;
        measureRoot->setFrame(QRectF(0, 0, 10000, 10000));
    }
    View* parent = view->superview();
    const auto siblings = parent ? parent->subviews() : std::vector<View*>{};
    const int index = parent ? int(std::find(siblings.begin(), siblings.end(), view) - siblings.begin()) : 0;
    const QRectF frame = view->frame();
    auto* cell = qobject_cast<TableViewCell*>(view);
    measureRoot->addSubview(view);
    view->setFrame(QRectF(0, 0, width, 1));
    if (cell) cell->setMeasuring(true);
    measureRoot->layoutIfNeeded();
    const double height = content->frame().height();
    if (cell) cell->setMeasuring(false);
    if (parent) parent->insertSubview(view, index);
    else view->removeFromSuperview();
    view->setFrame(frame);
    return height;
}

} // namespace kit
