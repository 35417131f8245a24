#include "base/screen/BVDetailViews.h"

#include "base/model/BVBaseViewModel.h"
#include "base/alert/BVErrorView.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVLoading.h"
#include "base/display/RightToLeft.h"
#include "base/refresh/BVRefreshHeader.h"
#include "base/screen/BVBaseViewController.h"
#include "foundation/GlobalPicker.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"

#include <QPointer>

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
    rx::DisposeBag& bag = objectDisposeBag(screen);
    QPointer<BVBaseViewControllerCore> weak(screen);
    viewModel.loading.asObservable().subscribe([weak](bool loading) {
        if (weak) BVLoading::loadingBinder(weak->view(), loading);
    }).disposed(bag);
    bindPullToRefresh(screen, viewModel, header);
    viewModel.error.asDriver().drive([weak](const rx::Error&) {
        if (weak) weak->errorView()->showBelowNavigationBar();
    }).disposed(bag);
}

void bindPullToRefresh(QObject* owner, BVBaseViewModel& viewModel, BVRefreshHeader* header) {
    rx::DisposeBag& bag = objectDisposeBag(owner);
    QPointer<BVRefreshHeader> pull(header);
    viewModel.error.asDriver().drive([pull](const rx::Error&) {
        if (pull) pull->endRefreshing();
    }).disposed(bag);
    const rx::Observer<rx::Unit> begin = viewModel.baseRefreshInputs.beginHeaderRefresh;
    header->setRefreshingCallback([begin] { begin.onNext(rx::Unit{}); });
    viewModel.baserefreshOutputs.endHeaderRefreshRespond.drive([pull](const rx::Unit&) {
        if (pull) pull->endRefreshing();
    }).disposed(bag);
}
