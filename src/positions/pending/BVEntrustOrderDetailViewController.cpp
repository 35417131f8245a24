#include "positions/pending/BVEntrustOrderDetailViewController.h"
#include "positions/pending/BVEntrustOrderEditViewModel.h"

#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVLoading.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "chart/view/ChartView.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/scroll/ScrollView.h"
#include "kit/scroll/ScrollViewDelegate.h"
#include "kit/theme/Theme.h"
#include "positions/detail/BVOrderDetailNavigationBar.h"
#include "positions/pending/BVDetailRowsView.h"
#include "positions/pending/BVEntrustOrderDetailViewModel.h"
#include "positions/pending/BVEntrustOrderDetailViews.h"
#include "positions/pending/BVEntrustOrderEditViewController.h"
#include "positions/sheets/BVOrderNoticeViewController.h"
#include "rx/Rx.h"
#include "socket/BVMarketSocketModel.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"

#include <QPointer>
#include <QUrl>

namespace {

// Design lengths of the pending order's screen, scaled to the screen width where used.
struct EntrustOrderDetailStyle {
    double headerHeight = 458;   // the chart header and the order's card above the rows
    double bottomBarHeight = 64; // above the safe area
    double rowsBottomGap = 60;   // the scrolling part's end above the safe area, and the space under the rows
};
constexpr EntrustOrderDetailStyle kEntrustOrderDetail{};
} // namespace

struct BVEntrustOrderDetailViewController::Private : kit::ScrollViewDelegate {
    QString ordersn;
    BVPositionsServices services;
    std::unique_ptr<BVEntrustOrderDetailViewModel> viewModel;
    BVOrderDetailNavigationBar* navBar = nullptr;
    kit::ScrollView* scroll = nullptr;
    BVEntrustOrderDetailHeaderView* headerView = nullptr;
    BVDetailRowsView* rowsView = nullptr;
    BVEntrustOrderDetailBottomView* bottomView = nullptr;
    rx::PublishSubject<rx::Unit> fetchData;
    rx::PublishSubject<rx::Unit> editTrigger;
    rx::PublishSubject<BVEntrustOrderEditModel> editSuccessSubject;

    // The list never moves past its top.
    void scrollViewDidScroll(kit::ScrollView* view) override {
        if (view->contentOffset().y() <= 0 && view->contentOffset() != QPointF(0, 0)) view->setContentOffset({0, 0});
    }
};

BVEntrustOrderDetailViewController::BVEntrustOrderDetailViewController(QObject* parent)
    : BVEntrustOrderDetailViewController(BVPositionsServices::live(), parent) {}

BVEntrustOrderDetailViewController::BVEntrustOrderDetailViewController(const BVPositionsServices& services, QObject* parent)
    : BVBaseViewControllerCore(parent), d(std::make_unique<Private>()) {
    d->services = services;
    d->viewModel = std::make_unique<BVEntrustOrderDetailViewModel>(BVEntrustOrderDetailViewModel::Services::live(services));
}

BVEntrustOrderDetailViewController::~BVEntrustOrderDetailViewController() {
    if (d->scroll) d->scroll->setDelegate(nullptr);
}

QString BVEntrustOrderDetailViewController::ordersn() const { return d->ordersn; }
void BVEntrustOrderDetailViewController::setOrdersn(const QString& ordersn) { d->ordersn = ordersn; }
BVEntrustOrderDetailViewModel* BVEntrustOrderDetailViewController::viewModel() const { return d->viewModel.get(); }
BVOrderDetailNavigationBar* BVEntrustOrderDetailViewController::navBar() const { return d->navBar; }
BVEntrustOrderDetailHeaderView* BVEntrustOrderDetailViewController::headerView() const { return d->headerView; }
BVDetailRowsView* BVEntrustOrderDetailViewController::rowsView() const { return d->rowsView; }
BVEntrustOrderDetailBottomView* BVEntrustOrderDetailViewController::bottomView() const { return d->bottomView; }

BVBaseViewModel& BVEntrustOrderDetailViewController::baseViewModel() { return *d->viewModel; }

void BVEntrustOrderDetailViewController::viewDidLoad() {
    BVBaseViewControllerCore::viewDidLoad();
    xNavBar()->setHidden(true);
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    d->navBar = new BVOrderDetailNavigationBar;
    d->scroll = new kit::ScrollView;
    d->scroll->setDelegate(d.get());
    d->scroll->setShowsVerticalScrollIndicator(false);
    d->headerView = new BVEntrustOrderDetailHeaderView;
    d->rowsView = new BVDetailRowsView;
    d->bottomView = new BVEntrustOrderDetailBottomView;
    d->scroll->addSubview(d->headerView);
    d->scroll->addSubview(d->rowsView);
    view()->addSubview(d->scroll);
    view()->addSubview(d->navBar);
    view()->addSubview(d->bottomView);
    d->bottomView->editButton()->addAction(kit::ControlEvent::TouchUpInside, [this] { d->editTrigger.onNext(rx::Unit()); });
    bindViewModel();
}

void BVEntrustOrderDetailViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    const QRectF bounds = view()->bounds();
    const double width = bounds.width();
    const double top = navigationBarTotalHeight();
    const double foot = bottomSafeAreaInset() + scaledToWidth(kEntrustOrderDetail.bottomBarHeight);
    d->navBar->setFrame({0, 0, width, top});
    d->bottomView->setFrame({0, bounds.height() - foot, width, foot});
    d->scroll->setFrame({0, top, width, std::max(0.0, bounds.height() - top - bottomSafeAreaInset() - scaledToWidth(kEntrustOrderDetail.rowsBottomGap))});
    d->headerView->setFrame({0, 0, width, scaledToWidth(kEntrustOrderDetail.headerHeight)});
    d->rowsView->setFrame({0, scaledToWidth(kEntrustOrderDetail.headerHeight), width, d->rowsView->contentHeight()});
    d->scroll->setContentSize({width, scaledToWidth(kEntrustOrderDetail.headerHeight) + d->rowsView->contentHeight() + scaledToWidth(kEntrustOrderDetail.rowsBottomGap)});
}

void BVEntrustOrderDetailViewController::bindViewModel() {
    const auto out = d->viewModel->transform({d->ordersn, d->fetchData.asObservable(), d->editTrigger.asObservable(),
                                              d->bottomView->deleteTrigger.asObservable(), d->editSuccessSubject.asObservable(),
                                              d->headerView->loadMoreData.asObservable()});
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVEntrustOrderDetailViewController> weak(this);
    const auto onScreen = [weak](auto apply) {
        return [weak, apply](const auto& value) {
            if (weak) apply(*weak, *weak->d, value);
        };
    };
    using Screen = BVEntrustOrderDetailViewController;
    bag.insert(out.positionModel.subscribe(onScreen([](Screen&, Private& s, const BVPSPositionItemModel& order) {
        s.navBar->titleLabel()->setText(order.futureName);
        s.navBar->codeLabel()->setText(order.feature);
        s.bottomView->title = order.futureName;
        s.headerView->setOpenPrice(order.price);
        s.headerView->infoView()->configure(order);
    })));
    bag.insert(out.currentPrice.subscribe(onScreen([](Screen&, Private& s, const QString& price) {
        if (!price.isEmpty()) s.headerView->infoView()->setCurrentPrice(price);
    })));
    bag.insert(out.lineModel.skip(1).subscribe(onScreen([](Screen&, Private& s, const QuoteList& bars) { s.headerView->replaceKLineData(bars); })));
    bag.insert(out.prependModel.subscribe(onScreen([](Screen&, Private& s, const QuoteList& bars) { s.headerView->prependKLineData(bars); })));
    bag.insert(out.orderType.subscribe(onScreen([](Screen&, Private& s, const QString& type) { s.headerView->setOrderType(type); })));
    bag.insert(out.socketModel.subscribe(onScreen([](Screen&, Private& s, const BVMarketSocketModel& quote) { s.headerView->applyLiveQuote(quote); })));
    bag.insert(out.listData.subscribe(onScreen([](Screen& screen, Private& s, const QList<BVTradeSuccessModel>& rows) {
        s.rowsView->setRows(rows);
        screen.viewDidLayoutSubviews();
    })));
    bag.insert(out.pushEdit.subscribe(onScreen([](Screen& screen, Private&, const BVEntrustOrderDetailViewModel::EditData& data) {
        kit::NavigationController* navigation = screen.navigationController();
        if (!navigation) return;
        auto* edit = new BVEntrustOrderEditViewController;
        edit->positionModel = data.order;
        edit->tradeInfoModel = data.tradeInfo;
        edit->marginLevelModel = data.marginLevel;
        QPointer<BVEntrustOrderDetailViewController> back(&screen);
        edit->callback = [back](const BVEntrustOrderEditModel& change) {
            if (back) back->d->editSuccessSubject.onNext(change);
        };
        navigation->pushViewController(edit, true);
    })));
    bag.insert(out.deleteSuccess.subscribe(onScreen([](Screen& screen, Private&, const rx::Unit&) {
        BVProgressHUD::show(0, sys::localized(QStringLiteral("挂单已撤销")));
        if (kit::NavigationController* navigation = screen.navigationController()) navigation->popViewController(true);
    })));
    // Told only while this screen is on screen (a change screen over it answers for itself).
    bag.insert(out.entrustDeliveredSubject.subscribe(onScreen([](Screen& screen, Private&, const QString& ordersn) {
        if (!screen.isViewLoaded() || !screen.window() || !screen.view()->isVisible()) return;
        auto* notice = new BVEntrustDeliveredViewController;
        QPointer<BVEntrustOrderDetailViewController> target(&screen);
        notice->completion = [target, ordersn] {
            if (target) target->leaveAfterFill(ordersn, true);
        };
        notice->knowBtnClick = [target, ordersn] {
            if (target) target->leaveAfterFill(ordersn, false);
        };
        presentPanModal(&screen, notice);
    })));
    bag.insert(d->viewModel->loading.asObservable().subscribe(onScreen([](Screen& screen, Private&, bool loading) {
        BVLoading::loadingBinder(screen.view(), loading);
    })));
    bag.insert(BVProgressHUD::loadingBinder(d->viewModel->hudLoading.asObservable()));
    bag.insert(d->viewModel->kLineLoading.asObservable().subscribe(onScreen([](Screen&, Private& s, bool loading) {
        s.headerView->setLoading(loading);
    })));
    bindErrorView();  // only the order's load reports its failure
    d->fetchData.onNext(rx::Unit());
}

void BVEntrustOrderDetailViewController::leaveAfterFill(const QString& ordersn, bool openPosition) {
    kit::NavigationController* navigation = navigationController();
    if (!navigation) return;
    QPointer<kit::NavigationController> nav(navigation);
    navigation->popViewController(true, [nav, ordersn, openPosition] {
        if (!nav || !openPosition) return;
        BVURLNavigator::shared().open(QStringLiteral("bv://position/order/detail?a=") + QString::fromUtf8(QUrl::toPercentEncoding(ordersn)),
                                      nav.data());
    });
}

#include "moc_BVEntrustOrderDetailViewController.cpp"
