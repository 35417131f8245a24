#pragma once

class BVBaseViewControllerCore;
class BVBaseViewModel;
class BVRefreshHeader;
class QObject;
namespace kit {
class ImageView;
class ScrollView;
} // namespace kit

// The scroll view of a record detail: the page background of the theme, always bouncing
// vertically, with a pull-to-refresh header (`header`, when given, receives it).
kit::ScrollView* makeDetailScrollView(BVRefreshHeader** header = nullptr);
// The accent "arrow_right" of a link row, pointing to the trailing side in every language.
kit::ImageView* makeBlueArrowImageView();
// Binds a detail screen's loads: the view model's loading cover over the screen's view, a failure
// ending the pull and showing the error view with its retry, and the pull of `header` starting a
// reload that ends it.
void bindDetailLoading(BVBaseViewControllerCore* screen, BVBaseViewModel& viewModel, BVRefreshHeader* header);
// Binds the pull of `header` to a view model's reloads: the pull starts one, its end or a failure
// ends the pull. The bindings last as long as `owner`.
void bindPullToRefresh(QObject* owner, BVBaseViewModel& viewModel, BVRefreshHeader* header);
