#pragma once

#include <vector>

namespace kit {
class View;
}

// Pages side by side in a scroller, of which only those in view are shown: showing or hiding what
// holds them then goes through the widgets of the pages on screen alone.
namespace BVPagesInView {

// Shows the pages in view at `position` (in pages from the first: 1.5 is half way from the second
// to the third); `resting` (the pages have come to rest), hides the others as well. While the
// pages move, a page that goes out of view stays shown until they rest.
void show(const std::vector<kit::View*>& pages, double position, bool resting);

} // namespace BVPagesInView
