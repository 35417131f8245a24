#include "home/activities/BVActivityDetailViewController.h"

#include "base/alert/BVErrorView.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVLoading.h"
#include "base/progress/BVProgressHUD.h"
#include "base/route/BVVerificationRoutes.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/popup/BVAlertsNotPassedViewController.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/routing/BVOutsideRoutes.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/models/account/BVUserModel.h"
#include "home/activities/BVActivityDetailViewModel.h"
#include "home/palette/HomePalette.h"
#include "foundation/stores/BVAccountStore.h"
#include "home/activities/BVActivityDetailHeaderView.h"
#include "home/activities/BVActivityDetailTable.h"
#include "kit/text/Label.h"
#include "kit/anim/Clock.h"
#include "kit/controller/NavigationController.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <algorithm>

BVActivityDetailViewController::BVActivityDetailViewController(BVActivityUserFeed user, QObject* parent)
    : BVBaseViewController<BVActivityDetailViewModel>(parent), m_user(std::move(user)) {}

BVActivityDetailViewController::~BVActivityDetailViewController() = default;

void BVActivityDetailViewController::viewDidLoad() {
    BVBaseViewController<BVActivityDetailViewModel>::viewDidLoad();
    BaseNavigationBar* bar = xNavBar();
    bar->titleLabel()->setTextColor(GlobalPicker::textOnAccent());
    bar->titleLabel()->setAlpha(0);
    bar->setXtintColor(kit::ColorPicker{GlobalPicker::textOnAccent(), GlobalPicker::textOnAccent()});
    scrolled(0);
    kit::themeBackgroundColor(view(), GlobalPicker::themeActivityPage());
    QPointer<BVActivityDetailViewController> weak(this);
    BVActivityDetailTable::Hooks hooks;
    hooks.claim = [weak](int section) {
        if (weak) weak->claimTrigger.onNext(section);
    };
    hooks.product = [weak](const QString& productId) {
        if (weak) appNavigator().open(QStringLiteral("bv://trade/product/detail?a=") + productId, weak->navigationController());
    };
    hooks.row = [weak](const BVActivityRule& rule) {
        if (weak) weak->didSelectRule(rule);
    };
    hooks.scrolled = [weak](double y) {
        if (weak) weak->scrolled(y);
    };
    m_table = new BVActivityDetailTable(this, hooks);
    m_table->headerView()->closeView()->setHidden(true);
    view()->addSubview(m_table->tableView());
    followRealNameStatus(this, &isRealName, m_user);
    m_table->tableView()->reloadData();
    bindViewModel();
    view()->bringSubviewToFront(bar);
}

void BVActivityDetailViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVActivityDetailViewModel>::viewDidLayoutSubviews();
    if (!m_table) return;
    const QRectF b = view()->bounds();
    m_table->tableView()->setFrame(b);
    if (b.width() != m_laidOutWidth) {
        m_laidOutWidth = b.width();
        m_table->relayout(b.width());
    }
}

void BVActivityDetailViewController::scrolled(double offsetY) {
    const double total = navigationBarTotalHeight();
    const double fraction = total > 0 ? std::clamp(offsetY / total, 0.0, 1.0) : 0;
    // Bound to the theme rather than set once, so that a theme switch keeps the bar's own colour
    // at the scrolled alpha instead of restoring the plain bar's page colour.
    BaseNavigationBar* bar = xNavBar();
    kit::Theme::bind(bar, QStringLiteral("backgroundColor"), [bar, fraction](int theme) {
        QColor background = GlobalPicker::themeActivityBar().at(theme);
        background.setAlphaF(fraction);
        bar->setBackgroundColor(background);
    });
    bar->titleLabel()->setAlpha(fraction);
}

void BVActivityDetailViewController::bindViewModel() {
    BVActivityDetailViewModel& vm = viewModel();
    rx::PublishSubject<rx::Unit> getData;
    const auto output = vm.transform({rx::just(id), getData.asObservable(), claimTrigger.asObservable(), demoTrigger.asObservable()});
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVActivityDetailViewController> weak(this);
    output.group.subscribe([weak](const BVActivityDetailViewModel::Group& group) {
        if (weak) weak->m_table->setGroup(group);
    }).disposed(bag);
    output.model.subscribe([weak](const BVActivityModel& model) {
        if (!weak) return;
        weak->m_table->headerView()->configure(model);
        weak->setTitle(model.title);
        weak->xNavBar()->setTitle(model.title);
    }).disposed(bag);
    output.pushFundsDetail.subscribe([weak](const QString& logId) {
        if (!weak) return;
        appNavigator().open(QStringLiteral("bv://account/funds/change/detai?a=") + logId, weak->navigationController());
        BVActivityDetailTable::toastClaimed();
    }).disposed(bag);
    BVActivityDetailTable::bindStates(this, vm);
    getData.onNext(rx::Unit());
}

void BVActivityDetailViewController::didSelectRule(const BVActivityRule& rule) {
    if (!BVActivityDetailTable::mayOpenRule(this, rule)) return;
    // The server's address goes through the guard of outside addresses like any other.
    const QString route = BVOutsideRoutes::routeForServerAddress(rule.pageUrl);
    if (route.isEmpty()) return;
    if (route == QLatin1String("bv://account/deposit")) {
        if (BVAccountStore::shared().demoAccount().value() == QLatin1String("1")) demoTrigger.onNext(true);
        if (isRealName != QLatin1String("1")) {
            QPointer<BVActivityDetailViewController> weak(this);
            BVActivityDetailTable::askForVerification(this, [weak] {
                if (weak) weak->openIdentityVerificationRoute();
            });
            return;
        }
    }
    appNavigator().open(route, navigationController());
}

void BVActivityDetailViewController::openIdentityVerificationRoute() {
    appNavigator().open(BVVerificationRoutes::routeForStatus(isRealName), navigationController());
}

#include "moc_BVActivityDetailViewController.cpp"
