#include "base/screen/BVBaseViewController.h"

#include "base/BVBaseViewModel.h"
#include "base/BVErrorView.h"
#include "base/BVHasDisposeBag.h"
#include "base/ScreenMetrics.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "rx/Rx.h"

BVBaseViewControllerCore::BVBaseViewControllerCore(QObject* parent) : BaseViewController(parent) {}

BVBaseViewControllerCore::~BVBaseViewControllerCore() = default;

BVErrorView* BVBaseViewControllerCore::errorView() {
    if (errorView_) return errorView_;
    errorView_ = new BVErrorView;
    errorView_->setHidden(true);
    QPointer<BVErrorView> weak(errorView_);
    rx::PublishSubject<rx::Unit> reload = baseViewModel().reloadTrigger;
    errorView_->reloadButton()
        ->tap()
        .throttle(rx::Duration(reloadThrottleMs), rx::SharingScheduler::current(), true)
        .subscribe([weak, reload](const rx::Unit&) {
            if (weak) weak->setHidden(true);
            reload.onNext(rx::Unit{});
        })
        .disposed(objectDisposeBag(this));
    return errorView_;
}

void BVBaseViewControllerCore::viewDidLoad() {
    buildFrame([this] {
        BVErrorView* error = errorView();
        view()->addSubview(error);
        error->makeConstraints([](kit::ConstraintMaker& make) {
            make.top().equalToSuperview().offset(navigationBarTotalHeight()).priority(kit::Priority::high);
            make.leading().trailing().equalToSuperview();
            make.bottom().equalToSuperview().priority(kit::Priority::high);
            make.height().greaterThanOrEqualTo(200.0);
        });
    });
}

