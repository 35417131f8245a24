#pragma once

class BVBaseViewControllerCore;
class BVBaseViewModel;

// Which of a view model's loading and error outputs bindLoadingViews puts on the screen.
struct LoadingBinding {
    // `loading` under the inline cover on the screen's view.
    bool cover = true;
    // `hudLoading` under the blocking overlay.
    bool overlay = true;
    // A shown error view comes above the content laid over it since the view loaded.
    bool raiseErrorView = true;
};

// For the life of `screen`: the view model's `loading` covers the screen's view, its
// `hudLoading` holds the blocking overlay and each of its errors shows the screen's error view
// below the bar, as `binding` chooses. The one binding of these outputs onto a screen.
void bindLoadingViews(BVBaseViewControllerCore* screen, BVBaseViewModel& viewModel, LoadingBinding binding = {});
