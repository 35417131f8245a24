#include "home/activities/BVActivityDetailModeViewController.h"

#include "base/alert/BVErrorView.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVLoading.h"
#include "base/progress/BVProgressHUD.h"
#include "base/route/BVVerificationRoutes.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/popup/BVAlertsNotPassedViewController.h"
#include "base/sheet/BVPanModal.h"
#include "base/sheet/BVPanModalPresentationController.h"
#include "foundation/routing/BVOutsideRoutes.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/models/account/BVUserModel.h"
#include "home/activities/BVActivityDetailViewModel.h"
#include "home/palette/HomePalette.h"
#include "home/activities/BVActivityDetailDemoView.h"
#include "home/activities/BVActivityDetailHeaderView.h"
#include "home/activities/BVActivityDetailTable.h"
#include "home/activities/ImmobileIndicatorView.h"
#include "kit/anim/Clock.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

BVActivityDetailModeViewController::BVActivityDetailModeViewController(BVActivityUserFeed user, QObject* parent)
    : BVBaseViewController<BVActivityDetailViewModel>(parent), m_user(std::move(user)) {}

BVActivityDetailModeViewController::~BVActivityDetailModeViewController() = default;

BVPanModalFormHeight BVActivityDetailModeViewController::shortForm() const { return BVPanModalFormHeight::content(screenHeight() / 2); }
BVPanModalFormHeight BVActivityDetailModeViewController::longForm() const {
    return BVPanModalFormHeight::belowTop(navigationBarTotalHeight());
}
kit::ScrollView* BVActivityDetailModeViewController::trackedScrollView() const { return m_table ? m_table->tableView() : nullptr; }

void BVActivityDetailModeViewController::viewDidLoad() {
    BVBaseViewController<BVActivityDetailViewModel>::viewDidLoad();
    xNavBar()->setHidden(true);
    kit::themeBackgroundColor(view(), GlobalPicker::themeActivityPage());
    QPointer<BVActivityDetailModeViewController> weak(this);
    BVActivityDetailTable::Hooks hooks;
    hooks.claim = [weak](int section) {
        if (weak) weak->claimTrigger.onNext(section);
    };
    hooks.product = [weak](const QString& productId) {
        if (!weak) return;
        if (weak->m_delegate) QMetaObject::invokeMethod(weak->m_delegate, "switchToDetail", Q_ARG(QString, productId));
        weak->dismiss(true);
    };
    hooks.row = [weak](const BVActivityRule& rule) {
        if (weak) weak->didSelectRule(rule);
    };
    m_table = new BVActivityDetailTable(this, hooks);
    m_demoView = new BVActivityDetailDemoView;
    m_demoView->setHidden(true);
    view()->addSubview(m_table->tableView());
    view()->addSubview(m_demoView);
    // The sheet's round top edge: each view that paints up to it rounds its own top corners.
    for (kit::View* part : std::initializer_list<kit::View*>{view(), m_table->tableView(), m_demoView}) {
        part->setCornerRadius(topCornerRadius());
        part->setMaskedCorners(kit::TopCorners);
        part->setClipsToBounds(true);
    }
    m_table->headerView()->setTopCornerRadius(topCornerRadius());
    followRealNameStatus(this, &isRealName, m_user);
    bindViewModel();
}

void BVActivityDetailModeViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVActivityDetailViewModel>::viewDidLayoutSubviews();
    if (!m_table) return;
    const QRectF b = view()->bounds();
    m_table->tableView()->setFrame(b);
    m_demoView->setFrame(b);
    if (b.width() != m_laidOutWidth) {
        m_laidOutWidth = b.width();
        m_table->relayout(b.width());
    }
}

void BVActivityDetailModeViewController::bindViewModel() {
    BVActivityDetailViewModel& vm = viewModel();
    rx::PublishSubject<rx::Unit> getData;
    const auto output = vm.transform({rx::just(id), getData.asObservable(), claimTrigger.asObservable(), m_demoView->demoTrigger.asObservable()});
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVActivityDetailModeViewController> weak(this);
    output.group.subscribe([weak](const BVActivityDetailViewModel::Group& group) {
        if (!weak) return;
        weak->m_table->setGroup(group);
        if (auto* presentation = panModalPresentationController(weak)) presentation->refreshLayout();
    }).disposed(bag);
    output.model.subscribe([weak](const BVActivityModel& model) {
        if (!weak) return;
        weak->m_table->headerView()->configure(model);
        weak->setTitle(model.title);
    }).disposed(bag);
    output.isShowDemo.subscribe([weak](bool show) {
        if (!weak) return;
        weak->m_demoView->setHidden(!show);
        weak->placeDemoNotice();
    }).disposed(bag);
    output.pushFundsDetail.subscribe([weak](const QString& logId) {
        if (!weak) return;
        BVActivityDetailTable::toastClaimed();
        weak->handOff(QStringLiteral("bv://account/funds/change/detai?a=") + logId);
    }).disposed(bag);
    BVActivityDetailTable::bindStates(this, vm);
    getData.onNext(rx::Unit());
}

void BVActivityDetailModeViewController::handOff(const QString& route) {
    if (m_delegate) QMetaObject::invokeMethod(m_delegate, "pushRoute", Q_ARG(QString, route));
    dismiss(true);
}

void BVActivityDetailModeViewController::didSelectRule(const BVActivityRule& rule) {
    if (!BVActivityDetailTable::mayOpenRule(this, rule)) return;
    // The server's address goes through the guard of outside addresses like any other.
    const QString route = BVOutsideRoutes::routeForServerAddress(rule.pageUrl);
    if (route.isEmpty()) return;
    if (route == QLatin1String("bv://account/deposit") && isRealName != QLatin1String("1")) {
        QPointer<BVActivityDetailModeViewController> weak(this);
        BVActivityDetailTable::askForVerification(this, [weak] {
            if (weak) weak->handOff(BVVerificationRoutes::routeForStatus(weak->isRealName));
        });
        return;
    }
    if (route == QLatin1String("bv://page/root?a=1")) {
        dismiss(true);
        return;
    }
    handOff(route);
}

kit::View* BVActivityDetailModeViewController::customIndicator() const { return new ImmobileIndicatorView; }

void BVActivityDetailModeViewController::placeDemoNotice() {
    if (m_demoView && !m_demoView->isHidden()) m_demoView->layoutSubviews();
}

void BVActivityDetailModeViewController::stateDidChange(BVPanModalState) {
    placeDemoNotice();
}
void BVActivityDetailModeViewController::sheetTransitionDidFinish() {
    placeDemoNotice();
}
void BVActivityDetailModeViewController::panDidUpdate(kit::PanGestureRecognizer*) {
    placeDemoNotice();
}

#include "moc_BVActivityDetailModeViewController.cpp"
