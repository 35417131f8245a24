/*
 * Runs the watchlist edit screen on its own copy of the store's list. A drag, pin or mark changes
 * m_dataList, then goes through m_dataRelay to the view model, whose list output replaces
 * m_dataList and reloads the table. The bottom bar's mark-all and delete enter the view model
 * directly and come back the same way. Other outputs drive the done button, the bottom bar and the
 * empty state. viewDidLoad must build the views before bindViewModel, whose subscriptions write
 * into them. A successful save puts the copy into the store and pops the screen.
 */
#include "trade/watchlist/BVTradeEditViewController.h"
#include "trade/watchlist/BVTradeEditViewModel.h"

#include "base/display/DesignValues.h"
#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SubscribeFor.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "kit/anim/Clock.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewDataSource.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Haptics.h"
#include "sys/Localization.h"
#include "trade/watchlist/BVTradeEditBottomView.h"
#include "trade/watchlist/BVTradeEditConfirmViewController.h"
#include "trade/watchlist/BVTradeEditTableViewCell.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the watchlist editor, scaled to the screen width where used.
struct TradeEditStyle {
    double doneFontSize = Design::bodyFont;
    double doneTrailing = 14;        // the done button from the bar's trailing edge
    double rowHeight = 62;
    double headerHeight = 42;
    double separatorInset = 16;      // from both sides
    double bottomBarHeight = 46;     // above the safe area
    double emptyFontSize = Design::bodyFont;
    double emptyTextGap = 12;        // between the picture and the text
    double emptyRaise = 60;          // the empty state above the middle
    // Twice the 31 at which the drag handle is centred, so the band reaches equally far to both
    // sides of it. The handle, 22 wide, covers 20 to 42 from the trailing edge and lies inside the
    // band; the pin button covers 86 to 108 and stays outside.
    double reorderGrip = 62;         // the trailing band (the sort icon, 31 in) that drags a row at once
};
constexpr TradeEditStyle kTradeEdit{};

} // namespace

// Serves the table from the screen's m_dataList and hands its events back to the screen. The plain
// pointer holds because the screen owns this object through m_table.
struct BVTradeEditViewController::Table : kit::TableViewDataSource, kit::TableViewDelegate {
    BVTradeEditViewController* screen = nullptr;
    int numberOfRows(kit::TableView*, int) override { return int(screen->m_dataList.size()); }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override {
        auto* cell = static_cast<BVTradeEditTableViewCell*>(table->dequeueReusableCell(QStringLiteral("Cell"), path));
        if (path.row < screen->m_dataList.size()) cell->configure(screen->m_dataList.at(path.row));
        // The row the cell shows when tapped, not the one it showed when configured.
        QPointer<BVTradeEditViewController> weak(screen);
        QPointer<BVTradeEditTableViewCell> weakCell(cell);
        // Has to come before the new subscription: if an earlier handler stayed on the cell, one
        // tap would run pin more than once.
        cell->renewDisposeBag();
        cell->pinButton()->tap().subscribe([weak, weakCell](const rx::Unit&) {
            if (!weak || !weakCell) return;
            if (const auto row = weak->m_tableView->indexPathForCell(weakCell)) weak->pin(row->row);
        }).disposed(cell->disposeBag());
        return cell;
    }
    bool canMoveRow(kit::TableView*, kit::IndexPath) override { return true; }
    void moveRow(kit::TableView*, kit::IndexPath from, kit::IndexPath to) override { screen->moveRow(from.row, to.row); }
    // The same length as setSectionHeaderHeight gets in viewDidLoad; change both through
    // kTradeEdit.headerHeight.
    std::optional<double> heightForHeader(kit::TableView*, int) override { return scaledToWidth(kTradeEdit.headerHeight); }
    kit::View* viewForHeader(kit::TableView*, int) override { return new BVTradeEditHeaderView; }
    void didSelectRow(kit::TableView* table, kit::IndexPath path) override {
        // The mark is the row's isSelect, not the table's own selection, so the selection is
        // dropped at once.
        table->deselectRow(path, false);
        screen->toggleMark(path.row);
    }
};

BVTradeEditViewController::BVTradeEditViewController(QObject* parent)
    : BaseViewController(parent), m_table(std::make_unique<Table>()), m_viewModel(std::make_unique<BVTradeEditViewModel>()) {
    m_table->screen = this;
}

// The table view holds plain pointers to m_table, which dies with this object, while the view
// itself may live longer. They are cleared here, before the members are destroyed; the QPointer is
// null if the view went first.
BVTradeEditViewController::~BVTradeEditViewController() {
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setTableDelegate(nullptr);
    }
}

// The done button's alpha doubles as the flag: the hasChange subscription sets it to 1 for a
// changed list and to Opacity::restingBarButton otherwise, so that resting value has to differ
// from 1. Before viewDidLoad there is no button and the answer is false.
bool BVTradeEditViewController::hasUnsavedChanges() const { return m_rightButton && m_rightButton->alpha() == 1; }

// m_dataRelay is null until bindViewModel creates it. The callers are covered by their range
// checks: m_dataList is empty until then, so they return before they get here.
void BVTradeEditViewController::publishEdit() { m_dataRelay->accept(m_dataList); }

void BVTradeEditViewController::moveRow(int from, int to) {
    if (from < 0 || from >= m_dataList.size() || to < 0 || to >= m_dataList.size()) return;
    // The row ends at index `to` of the finished list: moving 0 to 2 in A, B, C gives B, C, A.
    m_dataList.move(from, to);
    publishEdit();
    sys::Haptics::play(sys::Haptics::Kind::ImpactLight);
}

void BVTradeEditViewController::pin(int row) {
    if (row < 0 || row >= m_dataList.size()) return;
    // The rows above it slide down by one and keep their order: pinning row 2 of A, B, C, D gives
    // C, A, B, D. Pinning row 0 leaves the order as it is but still scrolls to the top.
    m_dataList.move(row, 0);
    publishEdit();
    m_tableView->scrollToRow({0, 0}, kit::ScrollPosition::Top, true);
}

void BVTradeEditViewController::toggleMark(int row) {
    if (row < 0 || row >= m_dataList.size()) return;
    // Marks are no unsaved change: hasChange compares ids alone, so the done button stays at rest.
    m_dataList[row].isSelect = !m_dataList.at(row).isSelect;
    publishEdit();
}

void BVTradeEditViewController::rightButtonAction() {
    if (hasUnsavedChanges()) m_confirmSubject.accept(rx::Unit{});
}

void BVTradeEditViewController::askBeforeLeaving() {
    auto* sheet = new BVTradeEditConfirmViewController;
    QPointer<BVTradeEditViewController> weak(this);
    // Saving goes the same way as the done button, and the screen closes when confirmSuccess
    // arrives; after a failed save it stays open with its edits. Declining pops at once and leaves
    // the store untouched. The weak pointer covers a screen destroyed while the sheet is up.
    sheet->completion = [weak](bool save) {
        if (!weak) return;
        if (save) weak->m_confirmSubject.accept(rx::Unit{});
        else if (weak->navigationController()) weak->navigationController()->popViewController(true);
    };
    presentPanModal(this, sheet);
}

void BVTradeEditViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    const kit::ColorPicker page = GlobalPicker::themeBackgroundPage();
    setTitle(sys::localized(QStringLiteral("编辑自选")));
    kit::themeBackgroundColor(view(), page);

    m_rightButton = new kit::Button;
    m_rightButton->setTitle(sys::localized(QStringLiteral("完成")));
    m_rightButton->titleLabel()->setFont(appFont(scaledToWidth(kTradeEdit.doneFontSize)));
    kit::themeTitleColor(m_rightButton, GlobalPicker::themeTextPrimary());
    m_rightButton->setTitleColor(GlobalPicker::themeBlueColor(), kit::StateSelected);
    m_rightButton->setAlpha(Opacity::restingBarButton);
    BaseNavigationBar* bar = xNavBar();
    bar->contentView()->addSubview(m_rightButton);
    m_rightButton->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kTradeEdit.doneTrailing));
        make.centerY().equalToSuperview();
    });

    m_tableView = new kit::TableView(kit::TableStyle::Plain);
    kit::themeBackgroundColor(m_tableView, page);
    m_tableView->registerCell<BVTradeEditTableViewCell>(QStringLiteral("Cell"));
    m_tableView->setRowHeight(scaledToWidth(kTradeEdit.rowHeight));
    m_tableView->setSectionHeaderHeight(scaledToWidth(kTradeEdit.headerHeight));
    m_tableView->setReorderingEnabled(true);
    // A drag on the sort icon moves its row at once, as a reorder control does.
    m_tableView->setReorderGripWidth(scaledToWidth(kTradeEdit.reorderGrip));
    m_tableView->setSeparatorInset({0, scaledToWidth(kTradeEdit.separatorInset), 0, scaledToWidth(kTradeEdit.separatorInset)});
    kit::Theme::bind(m_tableView, QStringLiteral("separator"), [table = m_tableView](int index) {
        table->setSeparatorColor(GlobalPicker::themeFillSoft().at(index));
    });
    m_tableView->setDataSource(m_table.get());
    m_tableView->setTableDelegate(m_table.get());
    view()->addSubview(m_tableView);

    m_bottomView = new BVTradeEditBottomView;
    view()->addSubview(m_bottomView);

    // The empty state: picture and text, a little above the middle.
    m_emptyView = new kit::View;
    m_emptyView->setBackgroundColor(Qt::transparent);
    auto* picture = new kit::ImageView;
    kit::themeImage(picture, kit::ImagePicker{QStringLiteral("bv_empty_lt"), QStringLiteral("bv_empty")});
    auto* text = new kit::Label(sys::localized(QStringLiteral("您没有自选的产品")));
    text->setFont(appFont(scaledToWidth(kTradeEdit.emptyFontSize), kit::FontWeight::Medium));
    text->setTextColor(GlobalPicker::emptyTextGrey());
    m_emptyView->addSubview(picture);
    m_emptyView->addSubview(text);
    // The picture is tied to the container's top and the text to its bottom, so the container gets
    // its height from picture, gap and text. Without either tie, the vertical centring below would
    // have no height to work with.
    picture->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().centerX().equalToSuperview();
    });
    text->makeConstraints([picture](kit::ConstraintMaker& make) {
        make.top().equalTo(picture->anchors().bottom()).offset(scaledToWidth(kTradeEdit.emptyTextGap));
        make.centerX().bottom().equalToSuperview();
    });
    view()->addSubview(m_emptyView);
    m_emptyView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.centerY().equalToSuperview().offset(-scaledToWidth(kTradeEdit.emptyRaise));
    });
    m_emptyView->setHidden(true);

    QPointer<BVTradeEditViewController> weak(this);
    rx::DisposeBag& bag = objectDisposeBag(this);
    m_rightButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) weak->rightButtonAction();
    }).disposed(bag);
    // True lets the pop go ahead. With unsaved changes the pop is refused and the sheet takes over
    // the decision.
    setPopInterceptor([weak] {
        if (!weak || !weak->hasUnsavedChanges()) return true;
        weak->askBeforeLeaving();
        return false;
    });
    bindViewModel();
}

void BVTradeEditViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    const QRectF b = view()->bounds();
    const double bottom = scaledToWidth(kTradeEdit.bottomBarHeight) + bottomSafeAreaInset();
    const double top = navigationBarTotalHeight();
    // With a bar of 46, a safe area of 34, a navigation height of 88 and a view 800 high, the
    // bottom bar takes 80 from 720 down and the table the 632 between. The max keeps the height
    // from going negative while the view is smaller than its bars.
    m_tableView->setFrame({0, top, b.width(), std::max(0.0, b.height() - top - bottom)});
    m_bottomView->setFrame({0, b.height() - bottom, b.width(), bottom});
}

void BVTradeEditViewController::bindViewModel() {
    const QList<BVProductModel> watchlist = BVInstrumentStore::shared().userProductList().value();
    // The ids in their opening order are the baseline that hasChange compares with; later edits
    // leave them alone.
    for (const BVProductModel& row : watchlist) m_originalIds.append(row.id);
    m_dataList = watchlist;
    // Seeded with the opening list, so the view model receives it as soon as transform subscribes.
    m_dataRelay = std::make_unique<rx::BehaviorRelay<QList<BVProductModel>>>(m_dataList);

    const auto output = m_viewModel->transform({rx::just(m_originalIds), m_dataRelay->asObservable(),
                                               m_bottomView->allSelectedRelay.asObservable(),
                                               m_bottomView->deleteRelay.asObservable(), m_confirmSubject.asObservable()});
    QPointer<BVTradeEditViewController> weak(this);
    rx::DisposeBag& bag = objectDisposeBag(this);
    using Screen = BVTradeEditViewController;
    // Edits made here return through this too, so m_dataList and the view model's list stay in
    // step, and mark-all and delete reach the table without code of their own.
    subscribeFor(this, output.list, [](Screen& screen, const QList<BVProductModel>& rows) {
        screen.m_dataList = rows;
        screen.m_tableView->reloadData();
    });
    subscribeFor(this, output.hasChange, [](Screen& screen, bool changed) {
        screen.m_rightButton->setSelected(changed);
        // hasUnsavedChanges reads this alpha back, so any other value for a changed list would
        // turn off both the save and the question before leaving.
        screen.m_rightButton->setAlpha(changed ? 1 : Opacity::restingBarButton);
    });
    subscribeFor(this, output.isAllSelected, [](Screen& screen, bool all) { screen.m_bottomView->setAllSelected(all); });
    subscribeFor(this, output.isAnySelected, [](Screen& screen, bool any) { screen.m_bottomView->setDeleteActive(any); });
    // An empty list counts as all selected in the view model, but the bar that would show it is
    // hidden here at the same time.
    subscribeFor(this, output.noData, [](Screen& screen, bool empty) {
        screen.m_bottomView->setHidden(empty);
        screen.m_emptyView->setHidden(!empty);
    });
    bag.insert(output.confirmSuccess.subscribe([weak](const rx::Unit&) {
        // Scheduled before the weak check and capturing nothing, so the message appears even when
        // the screen is already gone.
        kit::Clock::scheduler()->scheduleAfter(rx::Duration(100), [] { BVProgressHUD::show(0, sys::localized(QStringLiteral("保存成功"))); });
        if (!weak) return;
        // Written before the pop; the watchlist pages follow this relay and rebuild their rows
        // from it.
        BVInstrumentStore::shared().userProductList().accept(weak->m_dataList);
        if (weak->navigationController()) weak->navigationController()->popViewController(true);
    }));
    bag.insert(BVProgressHUD::loadingBinder(m_viewModel->hudLoading.asDriver().asObservable()));
    // The list output skips the value present at binding, so the first rows need this explicit
    // reload.
    m_tableView->reloadData();
}

#include "moc_BVTradeEditViewController.cpp"
