#pragma once

#include <functional>

class BVRefreshFooter;
class BVRefreshViewModel;
namespace kit {
class RefreshHeader;
}
namespace rx {
class DisposeBag;
}

// Connects a list's pull-to-refresh header and load-more footer (either may be null) to its paged
// view model: pulls and loads go into the view model's refresh inputs; its answers end the header
// and set the footer; each error of its error tracker ends the header and turns into a footer
// state by the rows shown (`rowCount`) and whether a skeleton is loading. All on the main thread.
struct BVRefreshBinding {
    std::function<int()> rowCount;
    std::function<bool()> isLoadingSkeleton;

    void bind(BVRefreshViewModel& viewModel, kit::RefreshHeader* header, BVRefreshFooter* footer,
              rx::DisposeBag& bag) const;
};
