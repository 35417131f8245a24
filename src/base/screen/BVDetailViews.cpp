#include "base/screen/BVDetailViews.h"

#include "base/model/BVBaseViewModel.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/RightToLeft.h"
#include "base/model/SubscribeFor.h"
#include "base/refresh/BVRefreshHeader.h"
#include "base/screen/BVBaseViewController.h"
#include "base/screen/LoadingBinding.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

kit::ScrollView* makeDetailScrollView(BVRefreshHeader** header) {
    auto* scroll = new kit::ScrollView;
    kit::themeBackgroundColor(scroll, GlobalPicker::themeBackgroundPage());
    scroll->setAlwaysBounceVertical(true);
    auto* refresh = new BVRefreshHeader;
    refresh->attach(scroll);
    if (header) *header = refresh;
    return scroll;
}

kit::ImageView* makeBlueArrowImageView() {
    kit::Image arrow = kit::Image::named(QStringLiteral("arrow_right")).withTintColor(GlobalPicker::themeBlueColor());
    if (isInterfaceRightToLeft()) arrow = arrow.horizontallyFlipped();
    return new kit::ImageView(arrow);
}

void bindDetailLoading(BVBaseViewControllerCore* screen, BVBaseViewModel& viewModel, BVRefreshHeader* header) {
    bindPullToRefresh(screen, viewModel, header);
    LoadingBinding coverAndErrors;
    coverAndErrors.overlay = false;
    coverAndErrors.raiseErrorView = false;
    bindLoadingViews(screen, viewModel, coverAndErrors);
}

void bindPullToRefresh(QObject* owner, BVBaseViewModel& viewModel, BVRefreshHeader* header) {
    rx::DisposeBag& bag = objectDisposeBag(owner);
    subscribeFor(header, viewModel.error.asDriver(), [](BVRefreshHeader& pull) { pull.endRefreshing(); }).disposed(bag);
    const rx::Observer<rx::Unit> begin = viewModel.baseRefreshInputs.beginHeaderRefresh;
    header->setRefreshingCallback([begin] { begin.onNext(rx::Unit{}); });
    subscribeFor(header, viewModel.baserefreshOutputs.endHeaderRefreshRespond, [](BVRefreshHeader& pull) { pull.endRefreshing(); })
        .disposed(bag);
}

