/*
 * Shows one category of the watchlist as a live list. The view model supplies rows, single-row
 * updates and prompts, and BVLiveListHost with its presenter puts them on the collection view and
 * returns taps and scroll positions as triggers. The host has to exist before transform, which
 * takes its triggers as inputs. Pull-to-refresh goes through the view model into the store, whose
 * change brings the new rows back.
 */
#include "trade/watchlist/BVTradeOptionalChildAllViewController.h"

#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/collection/BVCollectionViewFactory.h"
#include "base/refresh/BVRefreshHeader.h"
#include "kit/anim/Clock.h"
#include "kit/collection/CollectionView.h"
#include "kit/controller/NavigationController.h"
#include "kit/refresh/RefreshingEvents.h"
#include "rx/MainScheduler.h"
#include "rx/Rx.h"
#include "trade/market/BVLiveListHost.h"
#include "trade/market/BVMarketListPresenter.h"
#include "trade/watchlist/BVTradeOptionalChildAllViewModel.h"
#include "trade/watchlist/BVTradeOptionalFooterView.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"

#include <QDebug>
#include <QPointer>

namespace {

// Design lengths of the watchlist's list, scaled to the screen width where used.
struct WatchlistAllStyle {
    double footerHeight = 60;       // under the rows: the add and edit buttons
    double emptyFooterHeight = 350; // with no rows: the empty state
};
constexpr WatchlistAllStyle kWatchlistAll{};

} // namespace

BVTradeOptionalChildAllViewController::BVTradeOptionalChildAllViewController(QObject* parent)
    : BaseViewController(parent), m_viewModel(std::make_shared<BVTradeOptionalChildAllViewModel>()) {}

BVTradeOptionalChildAllViewController::~BVTradeOptionalChildAllViewController() = default;

void BVTradeOptionalChildAllViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    xNavBar()->setHidden(true);
    m_collectionView = BVCollectionViewFactory::makeListCollectionView();
    m_collectionView->setAlwaysBounceVertical(true);
    // The inset is read, changed and written back so that its other sides keep their values; the
    // bottom one lets the last row scroll clear of the tab bar.
    kit::Insets inset = m_collectionView->contentInset();
    inset.bottom = tabBarTotalHeight();
    m_collectionView->setContentInset(inset);
    m_host = new BVLiveListHost(this, m_collectionView, false);
    m_host->layout(nullptr);
    const QString footerKind = kit::CollectionView::elementKindSectionFooter;
    m_collectionView->registerSupplementaryView<BVTradeOptionalFooterView>(footerKind, QStringLiteral("DataFooter"));
    m_collectionView->registerSupplementaryView<BVTradeOptionalNoDataFooterView>(footerKind, QStringLiteral("NoDataFooter"));
    // Size and view are chosen by the same hasRows and have to agree: with rows a footer of scaled
    // 60 and "DataFooter", without them scaled 350 and "NoDataFooter".
    m_host->presenter()->footerSize = [](bool hasRows) { return QSizeF(screenWidth(), scaledToWidth(hasRows ? kWatchlistAll.footerHeight : kWatchlistAll.emptyFooterHeight)); };
    m_host->presenter()->footerView = [footerKind](kit::CollectionView* list, kit::IndexPath path, bool hasRows) {
        return list->dequeueReusableSupplementaryView(footerKind, hasRows ? QStringLiteral("DataFooter") : QStringLiteral("NoDataFooter"), path);
    };

    rx::DisposeBag& bag = objectDisposeBag(this);
    BVTradeOptionalChildAllViewModel& vm = *m_viewModel;
    // typeId is read once, here, so a later change has no effect. Without one, the empty string
    // selects the whole watchlist.
    const auto output = vm.transform({typeId.value_or(QString()), m_host->tradeTrigger.asObservable(),
                                      m_host->removeTrigger.asObservable(), m_host->scrollDidEnd.asObservable()});
    BVLiveListHost* host = m_host;
    bag.insert(output.list.subscribe([host](const QList<BVProductModel>& rows) { host->presenter()->setRows(rows, true); }));
    bag.insert(output.reloadData.subscribe([host, this](const rx::Unit&) {
        host->presenter()->reload();
        // The visible rows are reported 100 ms after the reload, and the page may be destroyed in
        // between, hence the QPointer.
        kit::Clock::scheduler()->scheduleAfter(std::chrono::milliseconds(100), [self = QPointer<BVTradeOptionalChildAllViewController>(this)] {
            if (!self) return;
            // Shown with the screen it is a page of: the trade tab's pager hides the pages out of
            // view, which still count as shown for the quotes they follow.
            kit::ViewController* screen = self;
            // Climbs to the outermost controller below the navigation controller. For navigation >
            // trade tab > pager > this page it stops at the trade tab; with no navigation
            // controller above, it ends at the root.
            while (screen->parentViewController() && !qobject_cast<kit::NavigationController*>(screen->parentViewController()))
                screen = screen->parentViewController();
            kit::View* shown = screen->view();
            // A screen that is in no window or hidden in it reports nothing, so a store change
            // does not make a covered page announce its rows.
            if (shown->window() && shown->isVisibleTo(shown->window())) {
                qDebug().noquote() << "A 页面正在显示";
                self->m_host->reportVisibleRows();
            } else {
                qDebug().noquote() << "A 页面不在当前显示:" << self->m_host->presenter()->rows().size();
            }
        });
    }));
    host->bindCells(output.updateItemCell, bag);
    host->bindBanner(output.isRealName, output.realNameStatus, bag);
    host->bindGate(output.openVerifytipVC, output.openBinderTipVC, output.pushBuy, bag);
    host->followListSettings(bag);

    // Pull-to-refresh reloads the watchlist from the server into the store.
    auto* header = new BVRefreshHeader;
    header->attach(m_collectionView);
    bag.insert(kit::refreshingEvents(header).subscribe([&vm](const rx::Unit&) { vm.baseRefreshInputs.beginHeaderRefresh.onNext(rx::Unit{}); }));
    const QPointer<BVRefreshHeader> weakHeader(header);
    // Generic because the two streams below carry different types. Both are needed: a failed
    // reload skips the view model's endHeaderRefresh and shows up as an error alone, and without
    // the second subscription the header would keep spinning. The weak pointer covers a header
    // that is already gone.
    const auto end = [weakHeader](const auto&) {
        if (weakHeader) weakHeader->endRefreshing();
    };
    bag.insert(vm.baserefreshOutputs.endHeaderRefreshRespond.asObservable().subscribe(end));
    bag.insert(vm.error.asDriver().asObservable().subscribe(end));
    // skip(1) drops the first loading value, so the HUD reacts from the next one on.
    bag.insert(BVProgressHUD::loadingBinder(vm.triggerLoading.asObservable().skip(1)));
}

void BVTradeOptionalChildAllViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    m_host->presenter()->reload();
    // Reported in a task of the main scheduler after the reload, not inside this call. No
    // visibility test is made here, unlike after a store change, as the page is just about to
    // appear.
    rx::MainScheduler::instance()->schedule([self = QPointer<BVTradeOptionalChildAllViewController>(this)] {
        if (self) self->m_host->reportVisibleRows();
    });
}

#include "moc_BVTradeOptionalChildAllViewController.cpp"
