/*
 * Shows where a submitted verification stands, loading the case when the screen opens. The state
 * views are built first, then the view model's output is subscribed, and only then is the load
 * requested. Each record that comes back fills in the reason if rejected and selects the view,
 * while loading and errors go to their own displays.
 */
#include "account/kyc/BVVerificationStatusViewController.h"

#include "account/kyc/BVVerificationStatusViewModel.h"
#include "base/alert/BVErrorView.h"
#include "base/progress/BVLoading.h"
#include "base/progress/BVProgressHUD.h"
#include "base/model/SubscribeFor.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"

#include <QPointer>

BVVerificationStatusViewController::BVVerificationStatusViewController(QObject* parent)
    : BVBaseViewController<BVVerificationStatusViewModel>(parent) {}

BVVerificationStatusViewController::~BVVerificationStatusViewController() = default;

void BVVerificationStatusViewController::viewDidLoad() {
    BVBaseViewController<BVVerificationStatusViewModel>::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("认证状态")));
    m_states.build(view(), BVVerificationStateScreen::Verified::leadsToDeposit);
    QPointer<BVVerificationStatusViewController> weak(this);
    // Shared by both "知道了" buttons: each goes back one screen, and does nothing once the
    // controller or its navigation stack is gone.
    const auto pop = [weak] {
        if (weak && weak->navigationController()) weak->navigationController()->popViewController(true);
    };
    m_states.reviewingView->mainButton()->addAction(kit::ControlEvent::TouchUpInside, pop);
    m_states.failedView->secondButton()->addAction(kit::ControlEvent::TouchUpInside, pop);
    m_states.failedView->mainButton()->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) BVURLNavigator::shared().open(QStringLiteral("bv://account/user/real/name/verifi"), weak->navigationController());
    });
    rx::DisposeBag& bag = viewModel().disposeBag();
    // Keeps no value for late subscribers, so it can fire only after transform has subscribed to
    // it. It fires once here; later loads come through the view model's reloadTrigger.
    rx::PublishSubject<rx::Unit> getData;
    const auto out = viewModel().transform({getData.asObservable()});
    subscribeFor(this, out.stateModel, [](BVVerificationStatusViewController& screen, const BVRealStatusModel& record) {
        // Set before the view is shown, so the rejected view does not appear with an outdated
        // reason from this record. A rejection that arrives while the screen is open can come
        // twice: first as a copy of the shown case with the new status and old memo, then as the
        // loaded case with its reason.
        if (record.status == QLatin1String("2")) screen.m_states.showReason(record.statusMemo);
        screen.m_states.show(record.status);
        screen.view()->setNeedsLayout();
    });
    // Bound first, so that an answer already at hand is not missed.
    getData.onNext(rx::Unit{});
    bag.insert(viewModel().loading.asObservable().subscribe([weak](bool on) {
        if (weak) BVLoading::loadingBinder(weak->view(), on);
    }));
    bag.insert(BVProgressHUD::loadingBinder(viewModel().hudLoading.asObservable()));
    bag.insert(viewModel().error.asObservable().subscribe([weak](const rx::Error&) {
        if (weak) weak->errorView()->setHidden(false);
    }));
}

void BVVerificationStatusViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVVerificationStatusViewModel>::viewDidLayoutSubviews();
    m_states.layout(view()->bounds());
}

#include "moc_BVVerificationStatusViewController.cpp"
