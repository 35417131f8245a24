/*
 * Turns a fractional page position into an index range that decides which pages are hidden.
 */
#include "base/strip/BVPagesInView.h"

#include "kit/View.h"

#include <cmath>

void BVPagesInView::show(const std::vector<kit::View*>& pages, double position, bool resting) {
    // The 1e-6 absorbs rounding: 2.0000001 gives 2 to 2, without page 3.
    const int first = int(std::floor(position)), last = int(std::ceil(position - 1e-6));
    for (int index = 0; index < int(pages.size()); ++index) {
        const bool inView = index >= first && index <= last;
        if (inView || resting) pages[size_t(index)]->setHidden(!inView);
    }
}
