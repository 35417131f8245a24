#pragma once

class BVBaseViewControllerCore;
class BVBaseViewModel;
class BVRefreshHeader;
namespace kit {
class CollectionView;
class CollectionViewDataSource;
class CollectionViewDelegate;
class RefreshHeader;
class View;
} // namespace kit

// What the help centre and the customer-service list share: the view model's loading shows the
// inline loading cover, each error shows the error view and ends a pull, and the pull-to-refresh
// header feeds the view model's header pair.
namespace BVSupportListBinding {

void bind(BVBaseViewControllerCore* screen, BVBaseViewModel& viewModel, kit::RefreshHeader* header);
// A vertical list on the page colour in `parent`, always bouncing, answered by `answers`, with the
// app's pull-to-refresh header (handed back in `header`). The caller registers its cells.
kit::CollectionView* makeList(kit::View* parent, kit::CollectionViewDataSource* source, kit::CollectionViewDelegate* delegate, BVRefreshHeader** header);
template <class Answers>
kit::CollectionView* makeList(kit::View* parent, Answers* answers, BVRefreshHeader** header) {
    return makeList(parent, static_cast<kit::CollectionViewDataSource*>(answers), static_cast<kit::CollectionViewDelegate*>(answers), header);
}
// The list across its screen below the bar; a new size lays the items out anew.
void placeBelowBar(kit::View* screenView, kit::CollectionView* list);

} // namespace BVSupportListBinding
