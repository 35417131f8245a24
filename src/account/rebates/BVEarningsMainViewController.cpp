/*
 * Shows the rewards card over two swipeable tabs, rebates and commission transfers, and connects
 * the card to the balance and transfer flow. Loading builds the header and the paging view, gives
 * each tab an empty container, fills the first one and then binds the view model. The money and
 * the transfer service are read during that binding, so both must be set before the view loads. A
 * change in the service's records comes back through the view model and reloads the transfers list
 * once that list has been shown.
 */
#include "account/rebates/BVEarningsMainViewController.h"

#include "account/invite/BVCommissionTransferService.h"
#include "account/invite/BVRewardsInfoView.h"
#include "account/rebates/BVRebateListViewControllers.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/strip/BVPagingListView.h"
#include "base/strip/BVSegmentedIndicatorLineView.h"
#include "account/palette/AccountPalette.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {
// Design lengths of the earnings page, scaled to the screen's width.
struct EarningsMainStyle {
    double titleBarHeight = 44; // the tabs' bar
    double headerHeight = 72;   // the rewards header above the tabs
    double titleInset = 14;     // before the first tab's title
    double titleSpacing = 20;   // between the tabs' titles
};
constexpr EarningsMainStyle kEarningsMain;
} // namespace

BVEarningsMainViewModel::BVEarningsMainViewModel(std::shared_ptr<BVCommissionTransferService> transfer)
    : BVCommissionBalanceViewModel(std::move(transfer)) {}

BVEarningsMainViewModel::EarningsMainOutput BVEarningsMainViewModel::transform(const EarningsMainInput& input) {
    const BVCommissionBalanceOutput balance = balanceOutput(input.recomMoney, input.withdrawTrigger, input.withDrawConfirm);
    // Record changes are delivered again on the sharing scheduler, so the screen's subscriber runs
    // there and not wherever the service emits.
    return {balance, transferService()->recordsChanged().observeOn(rx::SharingScheduler::current())};
}

struct BVEarningsMainViewController::Private {
    rx::PublishSubject<QString> callbackMoney;
    rx::PublishSubject<QString> withDrawConfirm;
    // One container and one made flag per tab, under the same index; both vectors grow together in
    // viewDidLoad.
    std::vector<kit::View*> containers;
    std::vector<bool> made;
};

BVEarningsMainViewController::BVEarningsMainViewController(QObject* parent)
    : BVBaseViewController<BVEarningsMainViewModel>(parent), d(std::make_unique<Private>()) {}

BVEarningsMainViewController::~BVEarningsMainViewController() = default;

// Call this before the view loads: transform takes the records stream from the service held at
// that moment, and a later service would not feed it.
void BVEarningsMainViewController::setTransferService(std::shared_ptr<BVCommissionTransferService> service) {
    viewModel().setTransferService(std::move(service));
}

rx::Observable<QString> BVEarningsMainViewController::callbackMoney() const { return d->callbackMoney.asObservable(); }

void BVEarningsMainViewController::viewDidLoad() {
    BVBaseViewController<BVEarningsMainViewModel>::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("明细")));
    xNavBar()->setTitle(title());
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    // This also sets m_infoView, whose draw button bindViewModel needs, so the header must exist
    // before the binding.
    kit::View* header = BVCommissionTransferFlow::makeInfoHeader(&m_infoView, viewModel().user());
    m_pagingView = new BVPagingListView;
    m_pagingView->animatesTitleTaps = true;
    m_pagingView->titleBarHeight = scaledInt(kEarningsMain.titleBarHeight);
    m_pagingView->titleBar()->setTitleFontSize(14);
    m_pagingView->titleBar()->setItemSpacing(kEarningsMain.titleSpacing);
    m_pagingView->titleBar()->setSideInset(kEarningsMain.titleInset);
    m_pagingView->titleBar()->setLineIndicator(makeSegmentedLineIndicator());
    kit::themeBackgroundColor(m_pagingView, GlobalPicker::themeBackgroundPage());
    // The selected title white or black in semibold, the others the same colour at 0.8, blending
    // from one to the other while the lists are swiped.
    QPointer<BVPagingTitleBar> bar(m_pagingView->titleBar());
    // The title bar takes plain colours, so both are picked again by theme index, here under a key
    // of their own.
    kit::Theme::bind(m_pagingView->titleBar(), QStringLiteral("earningsTitles"), [bar](int index) {
        if (!bar) return;
        bar->setSelectedStyle(GlobalPicker::themeTextStrong().at(index), kit::FontWeight::Semibold);
        bar->setNormalColor(GlobalPicker::themeEarningsTabIdle().at(index));
    });
    view()->addSubview(m_pagingView);
    m_pagingView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
    });
    m_pagingView->setHeaderView(header, scaledInt(kEarningsMain.headerHeight));
    const QStringList titles{sys::localized(QStringLiteral("返利明细")), sys::localized(QStringLiteral("划转明细"))};
    for (int i = 0; i < titles.size(); ++i) {
        auto* container = new kit::View;
        container->setBackgroundColor(Qt::transparent);
        d->containers.push_back(container);
        d->made.push_back(false);
    }
    m_pagingView->setPages(titles, d->containers);
    m_pagingView->onSelect = [this](int index) { makePage(index); };
    // A tab may be reported by both callbacks; the made flag turns the second call into a no-op.
    m_pagingView->onPageAppear = [this](int index) { makePage(index); };
    // Only the controller is created here. Its view loads when makePage first adds it, and until
    // then it has no subscription to reloadTrigger.
    m_commissionDetailVC = new BVCommissionViewController;
    makePage(0);
    bindViewModel();
}

// The transfers list is made with the page (a transfer feeds it); the rebates when first shown.
void BVEarningsMainViewController::makePage(int index) {
    if (index < 0 || index >= int(d->made.size()) || d->made[size_t(index)]) return;
    d->made[size_t(index)] = true;
    kit::ViewController* page = nullptr;
    if (index == 0) page = m_earningsVC = new BVEarningsViewController;
    else page = m_commissionDetailVC;
    // The page joins its container first, because the edge constraints refer to that superview.
    addChild(page, d->containers[size_t(index)]);
    page->view()->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void BVEarningsMainViewController::bindViewModel() {
    BVEarningsMainViewModel& vm = viewModel();
    // The money is emitted once, as an empty text when none was handed over, so calling setMoney
    // after this point changes nothing on screen. The withDrawConfirm subject goes both into
    // transform and into bindBalance below, which lets an amount emitted there come back to the
    // view model.
    const auto output = vm.transform({rx::just(money.value_or(QString())), m_infoView->drawButton()->tap(), d->withDrawConfirm.asObservable()});
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVEarningsMainViewController> weak(this);
    BVCommissionTransferFlow::bindBalance(this, m_infoView, vm, output, d->callbackMoney, d->withDrawConfirm);
    output.historyChanged.subscribe([weak](const rx::Unit&) {
        // The transfers list reloads its first page (a list never shown loads it when it is).
        if (weak && weak->d->made.size() > 1 && weak->d->made[1]) weak->m_commissionDetailVC->reloadTrigger.onNext(rx::Unit());
    }).disposed(bag);
}

#include "moc_BVEarningsMainViewController.cpp"
