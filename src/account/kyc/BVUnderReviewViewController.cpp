/*
 * Puts a just-submitted user in front of the shared state views and gives their buttons the ways
 * out. The views are built first, because their pointers are null until then; after that the view
 * model's state picks the visible view and its reason fills the rejected one. The state starts at
 * "0", so the in-review view shows as soon as the subscription is made.
 */
#include "account/kyc/BVUnderReviewViewController.h"
#include "account/kyc/BVVerificationStatusViewModel.h"

#include "account/kyc/BVKycFlow.h"
#include "base/progress/BVProgressHUD.h"
#include "base/model/SubscribeFor.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"

#include <QPointer>

BVUnderReviewViewController::BVUnderReviewViewController(QObject* parent) : BVBaseViewController<BVUnderReviewViewModel>(parent) {}

BVUnderReviewViewController::~BVUnderReviewViewController() = default;

void BVUnderReviewViewController::viewDidLoad() {
    BVBaseViewController<BVUnderReviewViewModel>::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("认证状态")));
    m_states.build(view(), BVVerificationStateScreen::Verified::hostsAction);
    QPointer<BVUnderReviewViewController> weak(this);
    m_states.reviewingView->mainButton()->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) BVKycFlow::leave(weak);
    });
    // Pops this one screen, unlike the in-review button, which goes through BVKycFlow::leave.
    m_states.failedView->secondButton()->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak && weak->navigationController()) weak->navigationController()->popViewController(true);
    });
    // Built with hostsAction, the verified view has no action of its own, so this one alone runs
    // on a tap.
    m_states.succeedView->mainButton()->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) BVKycFlow::leaveThenOpen(weak, "bv://account/deposit");
    });
    m_states.failedView->mainButton()->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) BVKycFlow::leaveThenOpen(weak, "bv://account/user/real/name/verifi");
    });
    rx::DisposeBag& bag = viewModel().disposeBag();
    const auto out = viewModel().transform();
    subscribeFor(this, out.state, [](BVUnderReviewViewController& screen, const QString& state) {
        screen.m_states.show(state);
        screen.view()->setNeedsLayout();
    });
    // The reason is loaded separately from the state, so the rejected view can appear without its
    // text and gain it when the load answers.
    subscribeFor(this, out.failReason, [](BVUnderReviewViewController& screen, const QString& reason) {
        screen.m_states.showReason(reason);
    });
    bag.insert(BVProgressHUD::loadingBinder(viewModel().hudLoading.asObservable()));
}

void BVUnderReviewViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVUnderReviewViewModel>::viewDidLayoutSubviews();
    m_states.layout(view()->bounds());
}

void BVUnderReviewViewController::backAction() { BVKycFlow::leave(this); }

#include "moc_BVUnderReviewViewController.cpp"
