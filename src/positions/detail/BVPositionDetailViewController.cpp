/*
 * Shows one open order as a table under a chart header and turns taps into further screens.
 * viewDidLoad builds the views and then calls bindViewModel, which hands the order number, the
 * taps and two level relays to the view model and connects its outputs to the views. The table
 * reads m_rows, which each listData event replaces whole. Levels saved on the edit screen come
 * back through the relays and enter the view model as input. The order number is read once while
 * binding, so it has to be set before the view loads.
 */
#include "positions/detail/BVPositionDetailViewController.h"
#include "positions/detail/BVPositionDetailViewModel.h"

#include "base/alert/BVErrorView.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/screens/BVPositionsScreenNames.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "positions/closing/BVClosePositionAlertViewController.h"
#include "positions/closing/BVPositionDeliveredViewController.h"
#include "positions/detail/BVOrderDetailNavigationBar.h"
#include "positions/detail/BVPLExplainViewController.h"
#include "positions/detail/BVPSPositionsEditViewController.h"
#include "positions/detail/BVPositionDetailCouponCell.h"
#include "positions/detail/BVPositionDetailBottomView.h"
#include "positions/detail/BVPositionDetailTextCell.h"
#include "positions/detail/BVPositionDetailHeaderView.h"
#include "positions/share/BVOrderShareViewController.h"
#include "rx/Rx.h"
#include "socket/BVMarketSocketModel.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"

#include <QDebug>
#include <QUrl>

namespace {

// Design lengths of the screen, scaled to the screen width where used.
struct PositionDetailScreenStyle {
    double headerHeight = 458;     // the chart header and the order's card above the rows
    double estimatedRowHeight = 36;
};
constexpr PositionDetailScreenStyle kPositionDetailScreen{};

// Unscaled: the space under the rows, the rows' gap above the safe area (the bottom bar's place),
// the bottom bar's height above the safe area and the intro's leading inset.
constexpr double kDetailFooterHeight = 60;
constexpr double kDetailListBottomGap = 60;
constexpr double kDetailBottomBarHeight = 64;
constexpr double kDetailIntroLeading = 16;

// The number is percent-encoded so that characters such as & cannot split the query: A&B gives
// a=A%26B.
QString historyRoute(const QString& number) {
    return QStringLiteral("bv://position/history/detail?a=") + QString::fromUtf8(QUrl::toPercentEncoding(number));
}

// The share card of the order with the prices up to now and the profit on screen.
void presentShareCard(kit::ViewController& screen, const BVPositionDetailViewModel::ShareData& data) {
    auto* card = new BVOrderShareViewController;
    card->model = data.order;
    // One close price per bar, in the bars' order. A text that is no number counts as 0, so the
    // line keeps as many points as there are bars.
    for (const KLineModel& bar : data.bars) card->lineData.push_back(strictDouble(bar.closePrice).value_or(0));
    card->pl = data.netProfitLoss;
    card->closePrice = data.currentPrice;
    screen.present(card, true);
}

} // namespace

BVPositionDetailViewController::BVPositionDetailViewController(QObject* parent)
    : BVBaseViewController<BVPositionDetailViewModel>(parent) {}

BVPositionDetailViewController::~BVPositionDetailViewController() {
    // The pointer is null if the table went first with its window. A table that is still there
    // must let go of this object, or it could call a destroyed data source or delegate.
    if (m_listTableView) {
        m_listTableView->setDataSource(nullptr);
        m_listTableView->setTableDelegate(nullptr);
    }
    // pLExplainVC() creates the sheet without a parent, so it is deleted here. If it went earlier
    // the pointer reads null, and deleting null does nothing.
    delete m_pLExplainVC.data();
    qDebug().noquote() << "BVPositionDetailViewController deinit";
}

// Creates the sheet at first use and keeps it, so the values reloaded by bindViewModel land in the
// same sheet that the info tap presents. If the sheet was destroyed meanwhile, the next call makes
// a new one, which the next pLModel event fills.
BVPLExplainViewController* BVPositionDetailViewController::pLExplainVC() {
    if (!m_pLExplainVC) {
        m_pLExplainVC = new BVPLExplainViewController;
        m_pLExplainVC->titleStr = sys::localized(QStringLiteral("浮动盈亏"));
    }
    return m_pLExplainVC;
}

// The order of the steps matters: the tip is anchored to the bottom bar and so comes after it, and
// bindViewModel comes last because it reads the buttons and subjects of the header and the bottom
// bar.
void BVPositionDetailViewController::viewDidLoad() {
    BVBaseViewController<BVPositionDetailViewModel>::viewDidLoad();
    xNavBar()->setHidden(true);
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    kit::View* root = view();
    m_navBar = new BVOrderDetailNavigationBar(QRectF(0, 0, screenWidth(), navigationBarTotalHeight()));
    root->addSubview(m_navBar);
    m_navBar->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.height().equalTo(navigationBarTotalHeight());
    });
    m_headerView = new BVPositionDetailHeaderView;
    m_headerView->setFrame({0, 0, screenWidth(), scaledToWidth(kPositionDetailScreen.headerHeight)});
    // Set before the table exists; until then fitHeader finds a null table and returns.
    m_headerView->cardOutgrewHeader = [this] { fitHeader(); };
    m_listTableView = new kit::TableView(kit::TableStyle::Grouped);
    m_listTableView->setBackgroundColor(Qt::transparent);
    m_listTableView->setShowsVerticalScrollIndicator(false);
    m_listTableView->setSeparatorsVisible(false);
    m_listTableView->setRowHeight(kit::TableView::automaticDimension);
    m_listTableView->setEstimatedRowHeight(scaledToWidth(kPositionDetailScreen.estimatedRowHeight));
    m_listTableView->setTableHeaderView(m_headerView);
    auto* footer = new kit::View;
    footer->setFrame({0, 0, screenWidth(), kDetailFooterHeight});
    m_listTableView->setTableFooterView(footer);
    // Both text identifiers use the same class and differ in the copy button. cellForRow casts
    // without a check, so each identifier must stay registered with the class it is cast to there.
    m_listTableView->registerCell(QStringLiteral("TradeSuccess1"), [] { return new BVPositionDetailTextCell(QStringLiteral("TradeSuccess1")); });
    m_listTableView->registerCell(QStringLiteral("TradeSuccess3"),
                                  [] { return new BVPositionDetailTextCell(QStringLiteral("TradeSuccess3"), true); });
    m_listTableView->registerCell<BVPositionDetailCell>(QStringLiteral("PLCell"));
    m_listTableView->registerCell<BVPositionDetailCouponCell>(QStringLiteral("CouponCell"));
    root->addSubview(m_listTableView);
    m_listTableView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
        // The table ends 60 above the safe area but the bar is 64 high, so the bar covers the
        // table's last 4. The empty footer of 60 lets the last row scroll clear of it.
        make.bottom().equalToSuperview().offset(-(bottomSafeAreaInset() + kDetailListBottomGap));
    });
    m_bottomView = new BVPositionDetailBottomView;
    root->addSubview(m_bottomView);
    m_bottomView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.height().equalTo(bottomSafeAreaInset() + kDetailBottomBarHeight);
    });
    if (BVPositionIntroView::shouldShow()) {
        m_introView = new BVPositionIntroView;
        root->addSubview(m_introView);
        m_introView->makeConstraints([this](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(kDetailIntroLeading);
            make.bottom().equalTo(m_bottomView->anchors().top());
        });
    }
    bindViewModel();
}

// Connects the screen and the view model in both directions. The handlers hold a weak pointer, so
// an event that comes after the screen has gone does nothing, and m_bag ends the subscriptions
// together with the screen.
void BVPositionDetailViewController::bindViewModel() {
    BVPositionDetailViewModel& vm = viewModel();
    // Both relays start with nullopt and replay it to a new subscriber. compactMap drops that
    // value, so the view model sees a level once one was really saved.
    const auto output = vm.transform({rx::just(m_ordersn.value_or(QString())), m_fetchData.asObservable(),
                                      m_bottomView->resumeButton()->tap(), m_bottomView->closeButton()->tap(),
                                      m_takeProfitRelay.asObservable().compactMap([](const std::optional<QString>& v) { return v; }),
                                      m_stopLossRelay.asObservable().compactMap([](const std::optional<QString>& v) { return v; }),
                                      m_headerView->loadMoreData.asObservable(), m_headerView->shareTrigger.asObservable()});
    // Sent after transform, because a PublishSubject does not replay and an earlier event would be
    // lost. The outputs that carry state replay their last value to the subscriptions below.
    m_fetchData.onNext(rx::Unit());
    QPointer<BVPositionDetailViewController> weak(this);
    // The first value is the false that the view model starts with; true follows when the loaded
    // order is already in the history.
    output.isMovedToHistory.subscribe([weak](bool moved) {
        if (weak && moved) weak->openHistory();
    }).disposed(m_bag);
    output.modeShareVC.subscribe([weak](const BVPositionDetailViewModel::ShareData& data) {
        if (weak) presentShareCard(*weak, data);
    }).disposed(m_bag);
    // Subscribed before lineModel, so a replayed order sets the precision and the order type
    // before replayed bars reach the chart.
    output.positionModel.subscribe([weak](const BVPSPositionItemModel& order) {
        if (!weak) return;
        weak->m_navBar->titleLabel()->setText(order.futureName);
        weak->m_navBar->codeLabel()->setText(order.feature);
        weak->m_headerView->setOpenPrice(order.price);
        weak->m_headerView->setPricePrecision(int(order.priceDigits));
        weak->m_headerView->setOrderType(order.orderType);
        weak->m_headerView->infoView()->setPosition(order);
    }).disposed(m_bag);
    output.lineModel.subscribe([weak](const QuoteList& bars) {
        if (!weak) return;
        weak->m_headerView->setLineData(bars);
        // An empty list is both the starting value and the result of a failed candle request, so
        // either one switches the no-data state on and the first bars switch it off.
        weak->m_headerView->setNoData(bars.empty());
    }).disposed(m_bag);
    output.prependModel.subscribe([weak](const QuoteList& bars) {
        if (weak) weak->m_headerView->prependData(bars);
    }).disposed(m_bag);
    output.socketModel.subscribe([weak](const BVMarketSocketModel& quote) {
        if (weak) weak->m_headerView->updateQuote(quote);
    }).disposed(m_bag);
    output.netPLModel.subscribe([weak](const QList<BVPLExplainModel>& values) {
        if (weak) weak->m_headerView->infoView()->setNetPLModel(values);
    }).disposed(m_bag);
    output.currentPrice.subscribe([weak](const QString& text) {
        // The price starts as an empty text, which is skipped so that the card is left alone until
        // there is a figure.
        if (weak && !text.isEmpty()) weak->m_headerView->infoView()->setCurrentPrice(text);
    }).disposed(m_bag);
    output.netProfitLoss.subscribe([weak](double value) {
        if (weak) weak->m_headerView->infoView()->setNetProfitLoss(value);
    }).disposed(m_bag);
    output.pLModel.subscribe([weak](const QList<BVPLExplainModel>& values) {
        if (weak) weak->pLExplainVC()->reloadValues(values);
    }).disposed(m_bag);
    // Only the profit row on screen takes the live value; an off-screen row shows the rows' text.
    output.profitLoss.subscribe([weak](double value) {
        if (!weak) return;
        // This asks the table for a cell it already has, unlike the data source method below,
        // which dequeues one. The dynamic_cast gives null for a missing cell or another class, and
        // the update is then skipped.
        if (auto* cell = dynamic_cast<BVPositionDetailCell*>(weak->m_listTableView->cellForRow(kit::IndexPath(0, BVPositionDetailRow::profitLoss))))
            cell->updateProfitLoss(value);
    }).disposed(m_bag);
    output.listData.subscribe([weak](const QList<BVTradeSuccessModel>& rows) {
        if (!weak) return;
        // Stored before the reload, because numberOfRows and cellForRow read m_rows for it.
        weak->m_rows = rows;
        weak->m_listTableView->reloadData();
    }).disposed(m_bag);
    output.pushEdit.subscribe([weak](const BVPositionDetailViewModel::EditData& data) {
        if (weak) weak->openEdit(data.order, data.info);
    }).disposed(m_bag);
    output.presentOrder.subscribe([weak](const BVPSPositionItemModel& order) {
        if (weak) weak->presentClose(order);
    }).disposed(m_bag);
    // Comes with quick close, where no sheet was opened that could report the end; with the sheet,
    // presentClose does the same pop in its callback.
    output.closeUpdateSuccess.subscribe([weak](const rx::Unit&) {
        if (weak && weak->navigationController()) weak->navigationController()->popViewController(true);
    }).disposed(m_bag);
    output.positionDeliveredSubject.subscribe([weak](const QString& number) {
        if (weak) weak->showDelivered(number);
    }).disposed(m_bag);
    vm.kLineLoading.asObservable().subscribe([weak](bool loading) {
        if (weak) weak->m_headerView->setLoading(loading);
    }).disposed(m_bag);
    // The order's load covers the page below the bar, blocking work holds the overlay, and a failed
    // load (an order that no longer exists among them) covers the page, its buttons too: nothing is
    // offered on an order that could not be read.
    bindLoadingAndErrorViews();
    m_listTableView->setDataSource(this);
    m_listTableView->setTableDelegate(this);
}

// Called when the card no longer fits. It changes the height alone and keeps position and width.
void BVPositionDetailViewController::fitHeader() {
    if (!m_listTableView || !m_headerView) return;
    const QRectF frame = m_headerView->frame();
    const double needed = m_headerView->contentHeight();
    // The header grows but does not shrink. The 0.25 absorbs rounding, so tiny differences do not
    // place the header again and again: at a height of 458 a need of 458.2 is ignored, while 470
    // makes the frame 470.
    if (needed <= frame.height() + 0.25) return;
    m_headerView->setFrame({frame.x(), frame.y(), frame.width(), needed});
    // Placed again, the rows move below the taller header.
    m_listTableView->setTableHeaderView(m_headerView);
}

int BVPositionDetailViewController::numberOfRows(kit::TableView*, int) { return int(m_rows.size()); }

kit::TableViewCell* BVPositionDetailViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    const int row = path.row;
    // A row past the end gets an empty model, so a request that does not match m_rows gives a
    // blank cell instead of reading out of range.
    const BVTradeSuccessModel model = row < m_rows.size() ? m_rows.at(row) : BVTradeSuccessModel();
    if (row == BVPositionDetailRow::profitLoss) {
        auto* cell = static_cast<BVPositionDetailCell*>(table->dequeueReusableCell(QStringLiteral("PLCell"), path));
        cell->configure(model.title, model.value);
        // Set at each dequeue, so that the info tap of whichever cell shows this row arrives in
        // positionDetailCellDidTapInfo.
        cell->delegate = this;
        return cell;
    }
    if (row == BVPositionDetailRow::voucher) {
        auto* cell = static_cast<BVPositionDetailCouponCell*>(table->dequeueReusableCell(QStringLiteral("CouponCell"), path));
        cell->configure(model.title, model.value);
        return cell;
    }
    const QString identifier = row == BVPositionDetailRow::orderNumber ? QStringLiteral("TradeSuccess3") : QStringLiteral("TradeSuccess1");
    auto* cell = static_cast<BVPositionDetailTextCell*>(table->dequeueReusableCell(identifier, path));
    cell->configure(model.title, model.value);
    return cell;
}

void BVPositionDetailViewController::positionDetailCellDidTapInfo() {
    BVPLExplainViewController* sheet = pLExplainVC();
    // The sheet is one kept object, so a second tap while it is up must not present it again.
    if (sheet->presentingViewController()) return;
    presentPanModal(this, sheet);
}

// The list never moves down past its top.
void BVPositionDetailViewController::scrollViewDidScroll(kit::ScrollView*) {
    if (m_listTableView->contentOffset().y() <= 0) m_listTableView->setContentOffset({0, 0});
}

void BVPositionDetailViewController::openEdit(const BVPSPositionItemModel& order, const BVTradeInfoModel& info) {
    // Going to the change screen settles the tip: it is recorded as shown and taken off this
    // screen. deleteLater leaves the view alive until control is back in the event loop, so a
    // handler of the tip that is still running can finish, and m_introView then reads null.
    if (BVPositionIntroView::shouldShow()) BVPositionIntroView::markShown();
    if (m_introView) {
        m_introView->removeFromSuperview();
        m_introView->deleteLater();
    }
    kit::NavigationController* navigation = navigationController();
    if (!navigation) return;
    auto* edit = new BVPSPositionsEditViewController;
    edit->positionModel = order;
    edit->tradeInfoModel = info;
    QPointer<BVPositionDetailViewController> weak(this);
    // The two levels are sent one after the other, so a save rebuilds the figures twice: first
    // with the new take-profit and the old stop-loss, then with both new.
    edit->callback = [weak](const QString& takeProfit, const QString& stopLoss) {
        if (!weak) return;
        weak->m_takeProfitRelay.accept(takeProfit);
        weak->m_stopLossRelay.accept(stopLoss);
    };
    navigation->pushViewController(edit, true);
}

void BVPositionDetailViewController::presentClose(const BVPSPositionItemModel& order) {
    auto* sheet = new BVClosePositionAlertViewController;
    sheet->model = order;
    QPointer<BVPositionDetailViewController> weak(this);
    // The sheet reports when it is done and this screen leaves the stack. The weak pointer covers
    // a screen that went before the sheet did.
    sheet->complete = [weak] {
        if (weak && weak->navigationController()) weak->navigationController()->popViewController(true);
    };
    presentPanModal(this, sheet);
}

// The order's history replaces this screen on the stack; back from there skips it.
void BVPositionDetailViewController::openHistory() {
    // The news can come again after another load, and the flag lets one opening through. It is set
    // after the check for a navigation controller, so a call that found none does not block a
    // later one.
    if (m_historyOpened) return;
    kit::NavigationController* navigation = navigationController();
    if (!navigation) return;
    m_historyOpened = true;
    const QString number = m_ordersn.value_or(QString());
    // At once, without the push's slide: the order is not open any more.
    QObject* made = BVRouteScreens::makeScreen(BVScreenName::positionHistoryDetail);
    // The cast gives null both when no screen was made and when the object is no view controller.
    // Either way the code below drops the object and opens the history by its URL.
    if (auto* history = qobject_cast<kit::ViewController*>(made)) {
        // The properties are set before the push, so the history has its order number by the time
        // it is shown.
        history->setProperty("ordersn", number);
        history->setProperty("shouldPop", true);
        history->setHidesBottomBarWhenPushed(true);
        navigation->pushViewController(history, false);
        return;
    }
    delete made;
    BVURLNavigator::shared().open(historyRoute(number), navigation);
}

// True when the view is shown, nothing is presented over it and the screen is on top of its stack,
// or has no stack. A sheet of its own, such as the profit explanation, therefore counts as
// covering it.
bool BVPositionDetailViewController::isVisible() {
    // A screen in a tab that is not the selected one stays in the window, hidden.
    if (!isViewLoaded() || !view()->isVisibleTo(view()->window()) || presentedViewController()) return false;
    kit::NavigationController* navigation = navigationController();
    return !navigation || navigation->topViewController() == this;
}

void BVPositionDetailViewController::showDelivered(const QString& number) {
    if (!isVisible()) return;
    auto* notice = new BVPositionDeliveredViewController;
    QPointer<BVPositionDetailViewController> weak(this);
    // The pop can destroy this screen, so the inner callback relies on a weak pointer to the
    // navigation controller and a copy of the number, not on `weak`. Opening the history from the
    // pop's completion puts it on the stack after this screen has left.
    notice->completion = [weak, number] {
        if (!weak) return;
        QPointer<kit::NavigationController> navigation = weak->navigationController();
        if (!navigation) return;
        navigation->popViewController(true, [navigation, number] {
            if (navigation) BVURLNavigator::shared().open(historyRoute(number), navigation);
        });
    };
    // The other way out of the notice: it leaves the screen without opening the history.
    notice->knowBtnClick = [weak] {
        if (weak && weak->navigationController()) weak->navigationController()->popViewController(true);
    };
    presentPanModal(this, notice);
}

#include "moc_BVPositionDetailViewController.cpp"
