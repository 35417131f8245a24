#include "base/screen/LoadingBinding.h"

#include "base/model/BVBaseViewModel.h"
#include "base/alert/BVErrorView.h"
#include "base/progress/BVLoading.h"
#include "base/progress/BVProgressHUD.h"
#include "base/model/SubscribeFor.h"
#include "base/screen/BVBaseViewController.h"
#include "rx/Rx.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"

void bindLoadingViews(BVBaseViewControllerCore* screen, BVBaseViewModel& viewModel, LoadingBinding binding) {
    if (binding.cover)
        subscribeFor(screen, viewModel.loading.asDriver(), [](BVBaseViewControllerCore& s, bool loading) {
            BVLoading::loadingBinder(s.view(), loading);
        });
    if (binding.overlay)
        BVProgressHUD::loadingBinder(viewModel.hudLoading.asDriver().asObservable()).disposed(objectDisposeBag(screen));
    const bool raise = binding.raiseErrorView;
    subscribeFor(screen, viewModel.error.asDriver(), [raise](BVBaseViewControllerCore& s, const rx::Error&) {
        BVErrorView* error = s.errorView();
        error->showBelowNavigationBar();
        if (raise) error->raise();
    });
}
