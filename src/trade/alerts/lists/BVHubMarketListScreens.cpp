/*
 * Builds the hub's two list tabs, price alerts and watched instruments, along with the watch tab's
 * rows and header. Each tab leaves its table setup to loadHubList, which connects the view model's
 * streams to the tab's BVAlertRows and then fires the first load. The table callbacks read that
 * same BVAlertRows, so cells and taps work from one list. A delete button or a switch passes its
 * row index to confirmRemoval, and the view model listens to the removals stream of those rows.
 * Sizes are design values, looked at again on layout because the screen scale can change.
 */
#include "trade/alerts/lists/BVHubMarketListScreens.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/alert/BVErrorView.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVLoading.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/theme/Theme.h"
#include "kit/text/Label.h"
#include "kit/control/Switch.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "network/BVConsole.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "trade/alerts/lists/BVHubMarketMonitorViewModel.h"
#include "trade/alerts/lists/BVHubMarketPriceViewModel.h"
#include "trade/alerts/page/BVAlertTabSupport.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <QUrl>

namespace {

// Design lengths of the hub's lists, scaled to the screen width where used.
struct HubListStyle {
    double headerHeight = 30;
    double sideInset = Design::sideInset; // the first caption from the leading edge
    double trailingInset = 30;       // the switch and the last caption from the trailing edge
    double headerFont = Design::captionFont;
    double captionFont = Design::captionFont; // a row's dimmed captions
    double alertRowHeight = 66;
    double monitorRowHeight = 62;
    double monitorFont = 13;         // a monitored row's name and price caption
};
// Nothing in here is scaled yet. Most uses go through scaledToWidth on the spot, but loadHubList
// and BVAlertsListHeaderView are handed the plain design values, so check which form a callee
// takes before passing it one of these.
constexpr HubListStyle kHubList{};

} // namespace

// One watched instrument: name, watched side and a switch that is on.
class BVHubMarketMonitorCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVHubMarketMonitorCell(const QString& reuseIdentifier = QStringLiteral("MonitorCell"), QWidget* parent = nullptr);
    // May be null: the switch handler checks it before each call.
    BVHubMarketMonitorCellDelegate* delegate = nullptr;  // not owned
    void configure(const BVHubMarketMonitorModel& model);
    kit::Switch* selectSwitch;
    // The value of scaledToWidth(1) that the fonts and insets were last worked out with.
    // layoutSubviews compares it with the current one to see whether they are out of date.
    double laidOutScale = 0;
    kit::Label* titleLabel;
    kit::Label* subTitleLabel;
    // Comes from addAlertRowFrame and is kept because rescaleAlertRowFrame needs it when the scale
    // changes.
    kit::View* lineView;

protected:
    void layoutSubviews() override;

private:
    void applyScale();
};

// A filled slot is returned untouched, so a second call ignores `key` and does not refresh the
// font for a new scale. The slot must start as nullptr, since any other value is taken for a
// finished label.
kit::Label* lazyLocalizedLabelRegular12Dim(kit::Label*& slot, const QString& key) {
    if (slot) return slot;
    slot = new kit::Label(sys::localized(key));
    slot->setFont(appFont(scaledToWidth(kHubList.captionFont)));
    kit::themeTextColor(slot, GlobalPicker::themeTextTertiary());
    return slot;
}

namespace {

// A hub tab's list: the table over the whole tab, `Cell` rows `rowHeight` high, the view model's
// list from the first load on, removals through the view model.
template <class Cell, class Screen, class Row>
void loadHubList(Screen* screen, BVAlertRows<Row>& list, double rowHeight, const QString& cellIdentifier) {
    kit::themeBackgroundColor(screen->view(), GlobalPicker::themeBackgroundBase());
    list.table = makeAlertTable(screen, screen, &list.empty, rowHeight);
    list.table->setSeparatorsVisible(false);
    // The type of `list` depends on Row, so the `template` keyword is needed for
    // registerCell<Cell> to parse. The identifier has to be the one the screen's cellForRow asks
    // for, "AlertCell" or "MonitorCell".
    list.table->template registerCell<Cell>(cellIdentifier);
    screen->view()->addSubview(list.table);
    // Constraints against the superview need the table to be in the view already, so this stays
    // after addSubview.
    list.table->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    auto& vm = screen->viewModel();
    // Fires once, for the first load. Later loads start inside the view model, from its
    // reloadTrigger or a change notification. A publish subject keeps nothing for late
    // subscribers, so transform must be called before onNext.
    rx::PublishSubject<rx::Unit> getData;
    // The last input is `changes`; nullopt makes the view model observe the notification centre of
    // its own services.
    const auto out = vm.transform({getData.asObservable(), list.removals.asObservable(), std::nullopt});
    getData.onNext({});
    list.follow(screen, out.list, objectDisposeBag(screen));
    BVAlertTabSupport::bindScreenLoading(screen, vm);
}

// The route of an instrument's price-alerts page on the given tab, pushed on the hub's navigation.
void openAlertPage(kit::ViewController* screen, const QString& futureId, int tab) {
    // A screen that is in no navigation controller has nowhere to push the page, so the tap does
    // nothing.
    kit::NavigationController* navigation = screen->navigationController();
    if (!navigation) return;
    appNavigator().open(QStringLiteral("bv://trade/watch/setting/detail?a=%1&b=%2")
                            .arg(QString::fromUtf8(QUrl::toPercentEncoding(futureId)))
                            .arg(tab),
                        navigation);
}

} // namespace

BVHubMarketPriceViewController::BVHubMarketPriceViewController(std::optional<BVAlertServices> services, QObject* parent)
    : BVBaseViewController(parent) {
    // With nullopt no view model is set here, and what viewModel() yields in viewDidLoad is left
    // to the base class. Services that are given move into the view model, so `services` must not
    // be used after this line.
    if (services) setViewModel(std::make_shared<BVHubMarketPriceViewModel>(std::move(*services)));
}

BVHubMarketPriceViewController::~BVHubMarketPriceViewController() { BVConsole::print(QStringLiteral("BVHubMarketPriceViewController deinit")); }

void BVHubMarketPriceViewController::viewDidLoad() {
    BVBaseViewController::viewDidLoad();
    // The hub that holds this tab as a child has its own bar with the title and the add button, so
    // the tab's bar would be a second one.
    xNavBar()->setHidden(true);
    loadHubList<BVAlertsListTableViewCell>(this, m_list, kHubList.alertRowHeight, QStringLiteral("AlertCell"));
}

kit::TableViewCell* BVHubMarketPriceViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    return m_list.cell<BVAlertsListTableViewCell>(table, path, QStringLiteral("AlertCell"), this);
}

// Worked out anew at each query, so a table that asks again after a turn gets the new height. A
// scale of 1.1 turns 66 into about 72.6.
std::optional<double> BVHubMarketPriceViewController::heightForRow(kit::TableView*, kit::IndexPath) { return scaledToWidth(kHubList.alertRowHeight); }
std::optional<double> BVHubMarketPriceViewController::heightForHeader(kit::TableView*, int) { return scaledToWidth(kHubList.headerHeight); }

void BVHubMarketPriceViewController::viewDidLayoutSubviews() {
    BVBaseViewController::viewDidLayoutSubviews();
    // scaledToWidth(1) is the bare scale factor. It is handed over on every layout pass, as a turn
    // of the screen shows up here as a layout.
    m_list.followScale(scaledToWidth(1));
}
kit::View* BVHubMarketPriceViewController::viewForHeader(kit::TableView*, int) { return new BVAlertsListHeaderView(kHubList.headerFont, true); }

void BVHubMarketPriceViewController::didSelectRow(kit::TableView*, kit::IndexPath path) {
    // QList::at requires a valid index, so a row past the end is ignored: with 3 rows, row 2 opens
    // its page and row 3 does nothing. Tab 0 is passed here, while the watch list passes 1.
    if (path.row < m_list.rows.size()) openAlertPage(this, m_list.rows.at(path.row).futuresId, 0);
}

// No row is removed here. The index goes to confirmRemoval with a new tip view, and the list
// changes when the view model reports new rows.
void BVHubMarketPriceViewController::deleteButtonTapped(int index) { m_list.confirmRemoval(this, new BVAlertsListTipVie, index); }

BVHubMarketMonitorCell::BVHubMarketMonitorCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::TableViewCell(reuseIdentifier, parent) {
    setSelectionStyle(kit::CellSelectionStyle::None);
    setBackgroundColor(Qt::transparent);
    selectSwitch = new kit::Switch;
    selectSwitch->setScale(0.8);
    selectSwitch->setOn(true);
    selectSwitch->setOnTintColor(GlobalPicker::themeBlueColor());
    titleLabel = new kit::Label;
    titleLabel->setFont(appFont(scaledToWidth(kHubList.monitorFont), kit::FontWeight::Medium));
    kit::themeTextColor(titleLabel, GlobalPicker::themeTextPrimary());
    // A starting text only; configure replaces it with the side the watch is for.
    subTitleLabel = new kit::Label(sys::localized(QStringLiteral("买入价")));
    subTitleLabel->setFont(appFont(scaledToWidth(kHubList.monitorFont)));
    kit::themeTextColor(subTitleLabel, GlobalPicker::themeTextFaded());
    contentView()->addSubview(selectSwitch);
    // The two labels are not added to the content view by this constructor itself: they go to
    // addAlertRowFrame together with that view.
    lineView = addAlertRowFrame(contentView(), titleLabel, subTitleLabel);
    selectSwitch->makeConstraints([](kit::ConstraintMaker& make) {
        // Offsets run towards the trailing edge, so an inset from that edge is negative: 30 at a
        // scale of 1.1 gives about -33.
        make.trailing().equalToSuperview().offset(-scaledToWidth(kHubList.trailingInset));
        make.centerY().equalToSuperview();
    });
    // Recorded once fonts and constraints are made, so the first layout at this scale does not
    // redo them.
    laidOutScale = scaledToWidth(1);
    // tag() is read when the switch moves, not when the subscription is made, so a reused cell
    // reports the tag it carries at that moment. The subscription sits in the cell's own dispose
    // bag because the handler captures `this`.
    selectSwitch->controlEvent(kit::ControlEvent::ValueChanged)
        .subscribe([this](const rx::Unit&) {
            if (delegate) delegate->monitorSwitchChanged(tag());
        })
        .disposed(objectDisposeBag(this));
}

// A row laid out at a new scale (the screen turned) takes its fonts and gaps anew.
void BVHubMarketMonitorCell::layoutSubviews() {
    // Done before the base layout, so the pass now running already works with the new fonts and
    // gaps. The exact comparison is enough, as both sides come from the same call and differ only
    // when the scale does.
    if (scaledToWidth(1) != laidOutScale) applyScale();
    kit::TableViewCell::layoutSubviews();
}

void BVHubMarketMonitorCell::applyScale() {
    laidOutScale = scaledToWidth(1);
    titleLabel->setFont(appFont(scaledToWidth(kHubList.monitorFont), kit::FontWeight::Medium));
    subTitleLabel->setFont(appFont(scaledToWidth(kHubList.monitorFont)));
    // Changes the constant of the constraint made in the constructor. The vertical centring does
    // not depend on the scale and is left out.
    selectSwitch->updateConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kHubList.trailingInset));
    });
    rescaleAlertRowFrame(titleLabel, subTitleLabel, lineView);
}

void BVHubMarketMonitorCell::configure(const BVHubMarketMonitorModel& model) {
    // A listed instrument is a watched one, so the switch goes back on. Without this, a reused
    // cell could show the off state left by the row it served before.
    selectSwitch->setOn(true);
    titleLabel->setText(model.futuresName);
    // Only the exact text "1" gives the buy caption; "2", or an empty text from an absent field,
    // gives the sell caption.
    subTitleLabel->setText(sys::localized(model.priceType == QLatin1String("1") ? QStringLiteral("买入价") : QStringLiteral("卖出价")));
}

namespace {

// The watch list's captions: instrument and status.
class BVHubMarketMonitorHeaderView : public kit::View {
public:
    // Takes its font and insets once, at the scale in force when it is made, and has no rescaling
    // of its own. The screen makes a new header at each request, and that one picks up the current
    // scale.
    BVHubMarketMonitorHeaderView() {
        kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
        addSubview(lazyLocalizedLabelRegular12Dim(m_varietyLabel, QStringLiteral("品种")));
        addSubview(lazyLocalizedLabelRegular12Dim(m_sortLabel, QStringLiteral("状态")));
        m_varietyLabel->makeConstraints([](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(kHubList.sideInset));
            make.centerY().equalToSuperview();
        });
        m_sortLabel->makeConstraints([](kit::ConstraintMaker& make) {
            // The same inset as the switch in the rows, so the caption and the switches are pinned
            // to one trailing line.
            make.trailing().equalToSuperview().offset(-scaledToWidth(kHubList.trailingInset));
            make.centerY().equalToSuperview();
        });
    }

private:
    // Both pointers must start as null, or lazyLocalizedLabelRegular12Dim would take them for
    // labels already made.
    kit::Label* m_varietyLabel = nullptr;
    kit::Label* m_sortLabel = nullptr;
};

} // namespace

BVHubMarketMonitorViewController::BVHubMarketMonitorViewController(std::optional<BVAlertServices> services, QObject* parent)
    : BVBaseViewController(parent) {
    // As on the price tab, nullopt leaves the choice of view model to the base class.
    if (services) setViewModel(std::make_shared<BVHubMarketMonitorViewModel>(std::move(*services)));
}

BVHubMarketMonitorViewController::~BVHubMarketMonitorViewController() {
    BVConsole::print(QStringLiteral("BVHubMarketMonitorViewController deinit"));
}

void BVHubMarketMonitorViewController::viewDidLoad() {
    BVBaseViewController::viewDidLoad();
    xNavBar()->setHidden(true);
    // The cell type, row height and identifier are what set this tab's loading apart from the
    // price tab's.
    loadHubList<BVHubMarketMonitorCell>(this, m_list, kHubList.monitorRowHeight, QStringLiteral("MonitorCell"));
}

kit::TableViewCell* BVHubMarketMonitorViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    return m_list.cell<BVHubMarketMonitorCell>(table, path, QStringLiteral("MonitorCell"), this);
}

std::optional<double> BVHubMarketMonitorViewController::heightForRow(kit::TableView*, kit::IndexPath) { return scaledToWidth(kHubList.monitorRowHeight); }
std::optional<double> BVHubMarketMonitorViewController::heightForHeader(kit::TableView*, int) { return scaledToWidth(kHubList.headerHeight); }

void BVHubMarketMonitorViewController::viewDidLayoutSubviews() {
    BVBaseViewController::viewDidLayoutSubviews();
    m_list.followScale(scaledToWidth(1));
}
kit::View* BVHubMarketMonitorViewController::viewForHeader(kit::TableView*, int) { return new BVHubMarketMonitorHeaderView; }

void BVHubMarketMonitorViewController::didSelectRow(kit::TableView*, kit::IndexPath path) {
    // Tab 1 is passed here, so the page opens on another tab than from the price list. An index
    // past the end is ignored.
    if (path.row < m_list.rows.size()) openAlertPage(this, m_list.rows.at(path.row).futuresID, 1);
}

// Runs for a switch moved in either direction, after its look has changed; the row itself stays in
// the list until the view model reports rows without it.
void BVHubMarketMonitorViewController::monitorSwitchChanged(int index) {
    m_list.confirmRemoval(this, new BVHubMarketTipView, index, true);
}

#include "moc_BVHubMarketListScreens.cpp"
#include "BVHubMarketListScreens.moc"
