/*
 * Shows one finished order as a table under a card, in a closed or a cancelled form. The order
 * number and the two triggers go into the view model's transform, and its outputs come back
 * through subscriptions that fill the fields of Private, from which the table's data source
 * methods read. The number of rows delivered decides the form, and with it the visible card and
 * the cell kinds. Subscriptions are made before the first load is triggered, since the triggers
 * replay nothing. Leaving can also remove a position detail lying below this screen.
 */
#include "positions/history/BVPSHistoryDetailViewController.h"
#include "base/model/ActivityIndicator.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVLoading.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/badge/BVInsetBadgeView.h"
#include "base/model/SubscribeFor.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "base/button/BVShareButton.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/text/AttributedText.h"
#include "kit/theme/Theme.h"
#include "positions/detail/BVOrderDetailNavigationBar.h"
#include "positions/detail/BVPLExplainViewController.h"
#include "positions/detail/BVPositionDetailViewController.h"
#include "positions/detail/BVPositionDetailCouponCell.h"
#include "positions/detail/BVPositionDetailTextCell.h"
#include "positions/history/BVPSHistoryDetailViewModel.h"
#include "positions/pending/BVOrderCardStyle.h"
#include "positions/share/BVOrderShareViewController.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"

#include <QPointer>
#include <QUrl>

namespace {

// Design lengths of the history detail screen, scaled to the screen width where used.
struct HistoryDetailScreenStyle {
    double estimatedRowHeight = 36;
    double footerHeight = 20;     // under the rows, above the safe area
    double topWithoutBar = 16;    // the list's top when no navigation bar shows
    double cardInset = 16;        // the card from the screen's sides
    double cardBottom = 6;        // under the card
};
constexpr HistoryDetailScreenStyle kHistoryDetailScreen{};

} // namespace

// ---- Screen ----

struct BVPSHistoryDetailViewController::Private {
    // Read once, when viewDidLoad calls transform; it must be set before the view loads.
    QString ordersn;
    // Checked at the moment of leaving, so it may still change while the screen is open.
    bool shouldPop = false;
    // Derived from the row count on each delivery; false until the first one, so the closed card
    // shows first.
    bool isCancel = false;
    QList<BVTradeSuccessModel> rows;
    // The gross profit's explanation, kept for the sheet that the info tap opens.
    QList<BVPLExplainModel> pLModel;
    std::unique_ptr<BVPSHistoryDetailViewModel> viewModel;
    BVOrderDetailNavigationBar* navBar = nullptr;
    kit::TableView* table = nullptr;
    // Parent of both cards; its height follows the visible one.
    kit::View* header = nullptr;
    BVPSHistoryDetailContentView* contentView = nullptr;
    BVHistoryOrderCancelContentView* cancelContentView = nullptr;
    // Starts a load. It replays nothing, so a value sent before transform has subscribed would be
    // lost.
    rx::PublishSubject<rx::Unit> getData;
    rx::PublishSubject<rx::Unit> shareTrigger;
};

BVPSHistoryDetailViewController::BVPSHistoryDetailViewController(QObject* parent)
    : BVPSHistoryDetailViewController(BVPositionsServices::live(), parent) {}

BVPSHistoryDetailViewController::BVPSHistoryDetailViewController(const BVPositionsServices& services, QObject* parent)
    : BVBaseViewControllerCore(parent), d(std::make_unique<Private>()) {
    // Made here and not in viewDidLoad, because baseViewModel() dereferences it without a check.
    d->viewModel = std::make_unique<BVPSHistoryDetailViewModel>(services);
}

BVBaseViewModel& BVPSHistoryDetailViewController::baseViewModel() { return *d->viewModel; }

// Defined here, where Private is complete, as the unique_ptr in the header needs for deleting it.
BVPSHistoryDetailViewController::~BVPSHistoryDetailViewController() = default;

QString BVPSHistoryDetailViewController::ordersn() const { return d->ordersn; }
void BVPSHistoryDetailViewController::setOrdersn(const QString& ordersn) { d->ordersn = ordersn; }
bool BVPSHistoryDetailViewController::popsBelowDetail() const { return d->shouldPop; }
void BVPSHistoryDetailViewController::setShouldPop(bool on) { d->shouldPop = on; }
bool BVPSHistoryDetailViewController::isCancel() const { return d->isCancel; }
const QList<BVTradeSuccessModel>& BVPSHistoryDetailViewController::rows() const { return d->rows; }
const QList<BVPLExplainModel>& BVPSHistoryDetailViewController::pLModel() const { return d->pLModel; }
BVOrderDetailNavigationBar* BVPSHistoryDetailViewController::navBar() const { return d->navBar; }
BVPSHistoryDetailContentView* BVPSHistoryDetailViewController::contentView() const { return d->contentView; }
BVHistoryOrderCancelContentView* BVPSHistoryDetailViewController::cancelContentView() const { return d->cancelContentView; }
kit::TableView* BVPSHistoryDetailViewController::listTableView() const { return d->table; }
BVPSHistoryDetailViewModel* BVPSHistoryDetailViewController::viewModel() const { return d->viewModel.get(); }

void BVPSHistoryDetailViewController::viewDidLoad() {
    BVBaseViewControllerCore::viewDidLoad();
    xNavBar()->setHidden(true);
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    d->navBar = new BVOrderDetailNavigationBar;
    // The callbacks below are stored outside this object, so they hold a weak pointer and do
    // nothing once the screen is gone.
    QPointer<BVPSHistoryDetailViewController> weak(this);
    d->navBar->navigationBarBackTapped = [weak] {
        if (weak) weak->leave(true);
    };
    // Opened over a detail that closed meanwhile, a swipe back takes both screens away at once.
    setPopInterceptor([weak] {
        // True lets the ordinary pop go on; false stops it, and leave() does the popping instead.
        if (!weak || !weak->d->shouldPop) return true;
        // Queued, so that leave() changes the stack only after this interceptor has returned its
        // answer. The weak pointer is tested again because the screen may be deleted in between.
        QMetaObject::invokeMethod(weak, [weak] {
            if (weak) weak->leave(false);
        }, Qt::QueuedConnection);
        return false;
    });
    d->table = new kit::TableView(kit::TableStyle::Grouped);
    d->table->setBackgroundColor(Qt::transparent);
    d->table->setSeparatorsVisible(false);
    d->table->setShowsVerticalScrollIndicator(false);
    d->table->setRowHeight(kit::TableView::automaticDimension);
    d->table->setEstimatedRowHeight(scaledToWidth(kHistoryDetailScreen.estimatedRowHeight));
    d->table->registerCell(QStringLiteral("TradeCell"), [] { return new BVPositionDetailTextCell(QStringLiteral("TradeCell")); });
    // Same cell class as TradeCell but built with the extra flag; cellForRow uses it for row 1,
    // the order number.
    d->table->registerCell(QStringLiteral("TradeCopy"), [] { return new BVPositionDetailTextCell(QStringLiteral("TradeCopy"), true); });
    d->table->registerCell<BVPositionDetailCell>(QStringLiteral("PLCell"));
    d->table->registerCell<BVPositionDetailCouponCell>(QStringLiteral("CouponCell"));
    d->table->registerCell<BVPSHistoryCashCell>(QStringLiteral("CashCell"));
    // One header holds both cards and shows the one of the record (the table would delete a
    // header it is given another one for).
    d->header = new kit::View;
    kit::themeBackgroundColor(d->header, GlobalPicker::themeBackgroundPage());
    d->contentView = new BVPSHistoryDetailContentView;
    d->cancelContentView = new BVHistoryOrderCancelContentView;
    d->header->addSubview(d->contentView);
    d->header->addSubview(d->cancelContentView);
    auto* footer = new kit::View;
    // The safe area is added to the scaled gap, so the last row can be scrolled clear of the
    // screen's bottom edge.
    footer->setFrame({0, 0, screenWidth(), bottomSafeAreaInset() + scaledToWidth(kHistoryDetailScreen.footerHeight)});
    d->table->setTableFooterView(footer);
    view()->addSubview(d->table);
    // Added after the table, so the bar lies above it where the two overlap.
    view()->addSubview(d->navBar);
    d->table->setDataSource(this);
    d->table->setTableDelegate(this);
    // Gives the table its header before any data is there; isCancel is still false at this point.
    showHeader();

    // The subjects are passed as observables, so the view model can listen to them but not fire
    // them.
    const auto out = d->viewModel->transform({d->ordersn, d->getData.asObservable(), d->shareTrigger.asObservable()});
    using Screen = BVPSHistoryDetailViewController;
    subscribeFor(this, d->contentView->shareButton()->tap(), [](Screen& screen) { screen.d->shareTrigger.onNext(rx::Unit()); });
    subscribeFor(this, out.list, [](Screen& screen, const QList<BVTradeSuccessModel>& rows) {
        // cancelledRows builds 7 rows and closedRows 13, so the count alone tells the two apart.
        // Adding or removing a row in cancelledRows must be matched here, or a cancelled order
        // would show the closed card.
        screen.d->isCancel = rows.size() == 7;
        screen.d->rows = rows;
        // Runs after isCancel is set and before the reload, so card, header height and cells agree
        // on the same kind of order.
        screen.showHeader();
        screen.d->table->reloadData();
    });
    // For each load this arrives before the rows, so both cards are filled before showHeader()
    // picks one.
    subscribeFor(this, out.model, [](Screen& screen, const BVPSPositionItemModel& order) {
        screen.d->navBar->titleLabel()->setText(order.futureName);
        screen.d->navBar->codeLabel()->setText(order.feature);
        screen.d->contentView->configure(order);
        screen.d->cancelContentView->configure(order);
        // The new texts can change the height of the cards, so they are measured again.
        screen.viewDidLayoutSubviews();
    });
    // Gives the card the net explanation; the gross one below stays with the screen for its own
    // sheet.
    subscribeFor(this, out.netPLModel, [](Screen& screen, const QList<BVPLExplainModel>& values) { screen.d->contentView->values = values; });
    subscribeFor(this, out.pLModel, [](Screen& screen, const QList<BVPLExplainModel>& values) { screen.d->pLModel = values; });
    subscribeFor(this, out.modeShareVC, [](Screen& screen, const std::pair<QuoteList, BVPSPositionItemModel>& share) {
        auto* card = new BVOrderShareViewController;
        card->model = share.second;
        // The card needs just the closing prices. After a failed price request the list is empty
        // and the card is presented all the same.
        for (const KLineModelV2& bar : share.first) card->lineData.push_back(bar.close);
        screen.present(card, true);
    });
    subscribeFor(this, d->viewModel->loading, [](Screen& screen, bool loading) { BVLoading::loadingBinder(screen.view(), loading); });
    bindErrorView();  // the order's load; the share card's price line drops its failures
    // Comes last: every output is subscribed by now, so the result of this first load reaches the
    // screen.
    d->getData.onNext(rx::Unit());
}

void BVPSHistoryDetailViewController::showHeader() {
    if (!d->table) return;
    d->contentView->setHidden(d->isCancel);
    d->cancelContentView->setHidden(!d->isCancel);
    // Handed over just once here; later height changes go through viewDidLayoutSubviews().
    if (d->table->tableHeaderView() != d->header) d->table->setTableHeaderView(d->header);
    viewDidLayoutSubviews();
}

void BVPSHistoryDetailViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // The cancel card is the last view used below to be created, so once it exists the bar, the
    // header and the other card exist too.
    if (!d->table || !d->cancelContentView) return;  // laid out while the base screen builds
    const QRectF bounds = view()->bounds();
    const double width = bounds.width();
    const double top = navigationController() ? navigationBarTotalHeight() : scaledToWidth(kHistoryDetailScreen.topWithoutBar);
    d->navBar->setFrame({0, 0, width, navigationBarTotalHeight()});
    // Clamped at 0, because an early pass can have bounds lower than the top offset.
    d->table->setFrame({0, top, width, std::max(0.0, bounds.height() - top)});
    // One inset on either side: 2 × 16 gives 32 design units, scaled, off the width.
    const double cardWidth = std::max(0.0, width - scaledToWidth(2 * kHistoryDetailScreen.cardInset));
    // Both cards are measured and placed, the hidden one too, so switching between them needs no
    // other set-up.
    const double closedHeight = d->contentView->heightForWidth(cardWidth);
    const double cancelHeight = d->cancelContentView->heightForWidth(cardWidth);
    d->contentView->setFrame({scaledToWidth(kHistoryDetailScreen.cardInset), 0, cardWidth, closedHeight});
    d->cancelContentView->setFrame({scaledToWidth(kHistoryDetailScreen.cardInset), 0, cardWidth, cancelHeight});
    const QRectF headerFrame(0, 0, width, (d->isCancel ? cancelHeight : closedHeight) + scaledToWidth(kHistoryDetailScreen.cardBottom));
    // The header is handed to the table again so that it takes up the new height. Without the
    // comparison each layout pass would set it anew, even with nothing changed.
    if (d->header->frame() != headerFrame) {
        d->header->setFrame(headerFrame);
        d->table->setTableHeaderView(d->header);
    }
}

int BVPSHistoryDetailViewController::numberOfRows(kit::TableView*, int) { return int(d->rows.size()); }

kit::TableViewCell* BVPSHistoryDetailViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    const int row = path.row;
    // A row past the end gets an empty model and so a blank cell, instead of an out-of-range read.
    const BVTradeSuccessModel model = row < d->rows.size() ? d->rows.at(row) : BVTradeSuccessModel();
    // The fixed indexes 8, 10 and 11 follow the order of closedRows: gross profit, margin, coupon.
    // Inserting a row there shifts them. The casts rely on the cell classes registered in
    // viewDidLoad under the same identifiers.
    if (!d->isCancel && row == 8) {
        auto* cell = static_cast<BVPositionDetailCell*>(table->dequeueReusableCell(QStringLiteral("PLCell"), path));
        cell->configure(model.title, model.value);
        // Set on each use, as a reused cell must report its info tap to this screen; the tap
        // arrives in positionDetailCellDidTapInfo().
        cell->delegate = this;
        return cell;
    }
    if (!d->isCancel && row == 10) {
        // The value is two amounts joined by '&', which this cell receives as one string.
        auto* cell = static_cast<BVPSHistoryCashCell*>(table->dequeueReusableCell(QStringLiteral("CashCell"), path));
        cell->configure(model.title, model.value);
        return cell;
    }
    if (!d->isCancel && row == 11) {
        auto* cell = static_cast<BVPositionDetailCouponCell*>(table->dequeueReusableCell(QStringLiteral("CouponCell"), path));
        cell->configure(model.title, model.value);
        return cell;
    }
    // Row 1 is the order number in both forms, so this test needs no isCancel.
    const QString identifier = row == 1 ? QStringLiteral("TradeCopy") : QStringLiteral("TradeCell");
    auto* cell = static_cast<BVPositionDetailTextCell*>(table->dequeueReusableCell(identifier, path));
    cell->configure(model.title, model.value);
    return cell;
}

void BVPSHistoryDetailViewController::positionDetailCellDidTapInfo() {
    auto* sheet = new BVPLExplainViewController;
    sheet->titleStr = sys::localized(QStringLiteral("平仓盈亏"));
    // The view model sends the explanation before the rows, so it is already here when the profit
    // row can be tapped.
    sheet->reloadValues(d->pLModel);
    presentPanModal(this, sheet);
}

// Opened over a position detail that closed meanwhile, leaving also takes that detail away: back
// to the screen below the nearest one in the stack (without one, this screen alone goes).
void BVPSHistoryDetailViewController::leave(bool animated) {
    kit::NavigationController* navigation = navigationController();
    // Outside a navigation controller there is no stack to pop.
    if (!navigation) return;
    if (d->shouldPop) {
        const std::vector<kit::ViewController*> stack = navigation->viewControllers();
        // Searches from the top down, so the nearest detail wins. With the stack list, detail,
        // this screen, the detail is found at index 1 and the pop goes to index 0, the list.
        for (size_t i = stack.size(); i-- > 0;) {
            // A detail at index 0 has no screen below it to return to, so it is passed over.
            if (!dynamic_cast<BVPositionDetailViewController*>(stack[i]) || i == 0) continue;
            navigation->popToViewController(stack[i - 1], animated);
            return;
        }
    }
    // Reached when shouldPop is off or no suitable detail was found.
    navigation->popViewController(animated);
}

#include "moc_BVPSHistoryDetailViewController.cpp"
