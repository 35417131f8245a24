/*
 * Adds a view to a container and then pins all its edges, in that order because the constraints
 * refer to the superview.
 */
#include "account/withdraw/BVBankAuthCellParts.h"

#include "kit/View.h"
#include "kit/layout/ConstraintMaker.h"

namespace BVBankAuthCellParts {

void fillContainer(kit::View* view, kit::View* container) {
    container->addSubview(view);
    view->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

} // namespace BVBankAuthCellParts
