#include "base/screen/BVBaseViewController.h"

#include "base/model/BVBaseViewModel.h"
#include "base/alert/BVErrorView.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SubscribeFor.h"
#include "base/screen/BVClassRegistry.h"
#include "base/screen/TypeName.h"
#include "base/screen/LoadingBinding.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "rx/Rx.h"
#include "base/model/ErrorTracker.h"

BVBaseViewControllerCore::BVBaseViewControllerCore(QObject* parent) : BaseViewController(parent) {}

BVBaseViewControllerCore::~BVBaseViewControllerCore() = default;

std::shared_ptr<BVBaseViewModel> BVBaseViewControllerCore::registeredViewModel(const std::type_info& viewModelType) {
    return BVClassRegistry::makeViewModel(unqualifiedTypeName(viewModelType));
}

BVErrorView* BVBaseViewControllerCore::errorView() {
    if (m_errorView) return m_errorView;
    m_errorView = new BVErrorView;
    m_errorView->setHidden(true);
    rx::PublishSubject<rx::Unit> reload = baseViewModel().reloadTrigger;
    subscribeFor(m_errorView.data(),
                 m_errorView->reloadButton()->tap().throttle(rx::Duration(reloadThrottleMs), rx::SharingScheduler::current(), true),
                 [reload](BVErrorView& error) {
                     error.setHidden(true);
                     reload.onNext(rx::Unit{});
                 })
        .disposed(objectDisposeBag(this));
    return m_errorView;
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


void BVBaseViewControllerCore::bindLoadingAndErrorViews() { bindLoadingViews(this, baseViewModel()); }

void BVBaseViewControllerCore::bindErrorView() {
    LoadingBinding errorsOnly;
    errorsOnly.cover = false;
    errorsOnly.overlay = false;
    bindLoadingViews(this, baseViewModel(), errorsOnly);
}

#include "moc_BVBaseViewController.cpp"
