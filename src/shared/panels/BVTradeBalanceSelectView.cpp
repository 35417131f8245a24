/*
 * Slides a panel of six tiles and a button strip in from above its top edge and saves the tile the
 * user picks. Opening and closing both arrive as balanceInfo notices, even for the panel's own
 * taps, which post a close and act only when it is heard; handleBalanceInfo then calls open or
 * close. Those two set expandRelay, which tells the view model when to build rows, and m_rowsTop,
 * which layoutSubviews turns into frames. New rows come back through the subscription made in the
 * constructor and reach the tiles in reloadRows.
 */
#include "shared/panels/BVTradeBalanceSelectView.h"

#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "shared/panels/BVPositionSelectCell.h"
#include "shared/panels/BVTradeBalanceSelectButtonView.h"
#include "shared/panels/BVTradeBalanceSelectCell.h"
#include "shared/panels/BVTradeBalanceSelectViewModel.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SubscribeFor.h"
#include "base/text/BVSecureLabel.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVUIConfigStore.h"
#include "kit/anim/Animate.h"
#include "kit/gesture/Gestures.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/EventPosting.h"
#include "sys/Notification.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "base/keys/BVBaseNotificationNames.h"
#include "shared/keys/BVSharedNotificationNames.h"

#include <QPointer>

namespace {

// Design lengths of the funds drop-down, scaled to the screen width where used; the rows' top is
// one too.
struct BalanceSelectPanelStyle {
    // The three lines of tiles take 10 + 3 * 50 + 2 * 10 = 180 of this, which leaves 20 free below
    // the last one.
    double rowsHeight = 200;
    double buttonsHeight = 56;
    double tileInset = 16;     // the tiles from the sides
    double tileSpacing = 10;   // between the tiles, and above the first line
    double tileHeight = 50;
};
constexpr BalanceSelectPanelStyle kBalanceSelectPanel{};

// Unscaled: taken off each tile's width.
constexpr double kBalanceTileWidthTrim = 1;

// Leaves animated unset, which handleBalanceInfo reads as true, so the panel slides away. Posting
// instead of calling close also keeps the record of the last notice up to date, on which the
// repeat check rests.
void postBalanceClose(QObject* sender) {
    sys::post(sys::NotificationCenter::defaultCenter(), BVNotificationName::balanceInfo, BVPanelToggle{.open = false},
              QVariant::fromValue<QObject*>(sender));
}

void onTap(kit::View* view, std::function<void()> action) {
    auto* tap = new kit::TapGestureRecognizer(view);
    tap->addAction([action](kit::GestureRecognizer*) { action(); });
    view->addGestureRecognizer(tap);
}

} // namespace

struct BVTradeBalanceSelectView::Private {
    BVFundsStore* funds;
    std::unique_ptr<BVTradeBalanceSelectViewModel> viewModel;
    // True from the start of open to the start of close. It is both the answer of isExpanded and
    // the input of the view model.
    rx::BehaviorRelay<bool> expandRelay{false};
    QList<BVBalanceRow> rows;
    // The last "balanceInfo" heard: a repeat of it is ignored.
    bool heardAny = false;
    QPointer<QObject> lastSender;
    // lastSender turns null when its object is destroyed. This flag keeps a notice whose sender
    // has since been destroyed apart from one posted with no sender; by the pointer alone the two
    // would look the same.
    bool lastHadSender = false;
    BVPanelToggle lastToggle;
};

BVTradeBalanceSelectView::BVTradeBalanceSelectView(QWidget* parent)
    : BVTradeBalanceSelectView(&BVSessionStore::shared(), &BVAccountStore::shared(), &BVFundsStore::shared(),
                               &BVUIConfigStore::shared(), parent) {}

BVTradeBalanceSelectView::BVTradeBalanceSelectView(BVSessionStore* session, BVAccountStore* account, BVFundsStore* funds,
                                                   BVUIConfigStore* uiConfig, QWidget* parent)
    : kit::View(parent), d(std::make_unique<Private>()) {
    d->funds = funds;
    auto services = BVTradeBalanceSelectViewModel::Services::live();
    // Puts the store passed in over the shared one, so the rows are read from the same store that
    // selectRow writes to.
    services.funds = funds;
    d->viewModel = std::make_unique<BVTradeBalanceSelectViewModel>(std::move(services));
    setBackgroundColor(Qt::transparent);
    setHidden(true);
    m_bgView = new kit::View;
    m_bgView->setBackgroundColor(GlobalPicker::backdropDim());
    // Cuts off the rows and buttons while m_rowsTop is negative and they lie above the panel's top
    // edge.
    m_bgView->setClipsToBounds(true);
    addSubview(m_bgView);
    m_rowsCollectionView = new kit::View;
    kit::themeBackgroundColor(m_rowsCollectionView, GlobalPicker::themeBackgroundBase());
    m_bgView->addSubview(m_rowsCollectionView);
    QPointer<BVTradeBalanceSelectView> weak(this);
    // The index ties the parts together: tile i shows row i, gets its text format from
    // balanceFigureText(i, ...) and saves i as the choice. The order of the rows must therefore
    // not change on one side alone.
    for (int i = 0; i < 6; ++i) {
        auto* cell = new BVTradeBalanceSelectCell;
        m_rowsCollectionView->addSubview(cell);
        onTap(cell, [weak, i] {
            if (weak) weak->selectRow(i);
        });
        m_cells.push_back(cell);
    }
    m_buttonView = new BVTradeBalanceSelectButtonView(session, account, uiConfig);
    m_bgView->addSubview(m_buttonView);
    m_dismissView = new kit::View;
    m_dismissView->setBackgroundColor(Qt::transparent);
    m_bgView->addSubview(m_dismissView);
    onTap(m_dismissView, [weak] {
        if (weak) weak->dismissTap();
    });

    rx::DisposeBag& bag = objectDisposeBag(this);
    sys::NotificationCenter& center = sys::NotificationCenter::defaultCenter();
    sys::observePosts(center, BVNotificationName::balanceInfo).subscribe([weak](const sys::Posted<BVPanelToggle>& posted) {
        if (weak) weak->handleBalanceInfo(posted.object.value<QObject*>(), posted.payload);
    }).disposed(bag);
    // Neither a theme change nor a switch of secret mode makes the view model send a new list, so
    // both refresh the tiles from the rows already held.
    center.addObserver(kit::Theme::updateNotification, [weak](const sys::Notification&) {
        if (weak) weak->reloadRows();
    }, bag);
    center.addObserver(BVNotificationName::switchSecretMode, [weak](const sys::Notification&) {
        if (weak) weak->reloadRows();
    }, bag);
    const auto output = d->viewModel->transform({d->expandRelay.asObservable()});
    // Subscribed after the tiles exist, because the list relay replays its current value and
    // reloadRows walks m_cells. Before any rows are built that value is an empty list.
    subscribeFor(this, output.list, [](BVTradeBalanceSelectView& view, const QList<BVBalanceRow>& rows) {
        view.d->rows = rows;
        view.reloadRows();
    });
}

BVTradeBalanceSelectView::~BVTradeBalanceSelectView() = default;


bool BVTradeBalanceSelectView::isExpanded() const { return d->expandRelay.value(); }

BVTradeBalanceSelectCell* BVTradeBalanceSelectView::cell(int index) const {
    return index >= 0 && index < int(m_cells.size()) ? m_cells[size_t(index)] : nullptr;
}

// A notice is recorded even when it is ignored or sets no open state. Only neighbours are
// compared: if a bar posts open, the panel posts its own close and the bar posts open again, the
// third differs from the second and opens the panel.
void BVTradeBalanceSelectView::handleBalanceInfo(QObject* sender, const BVPanelToggle& toggle) {
    const bool repeat = d->heardAny && d->lastToggle == toggle && d->lastHadSender == (sender != nullptr) && d->lastSender == sender;
    d->heardAny = true;
    d->lastSender = sender;
    d->lastHadSender = sender != nullptr;
    d->lastToggle = toggle;
    if (repeat || !toggle.open) return;
    if (*toggle.open) {
        open();
        return;
    }
    close(toggle.animated.value_or(true));
}

void BVTradeBalanceSelectView::open() {
    // Shown before the slide so that the slide can be seen.
    setHidden(false);
    d->expandRelay.accept(true);
    QPointer<BVTradeBalanceSelectView> weak(this);
    kit::animate(0.3, [weak] {
        if (!weak) return;
        weak->m_rowsTop = 0;
        weak->m_bgView->setBackgroundColor(GlobalPicker::backdropDim());
        // m_rowsTop alone moves nothing. Laying out inside the animated block is what makes the
        // frame changes part of the slide.
        weak->layoutSubviews();
    });
}

// expandRelay goes false first, so no rows are built during the slide and the completion below can
// tell whether the panel was opened again. closedTop is -(200 + 56) = -256 in design units;
// layoutSubviews scales it together with the heights, so the strip's bottom ends at the top edge
// on any screen width.
void BVTradeBalanceSelectView::close(bool animated) {
    d->expandRelay.accept(false);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::balanceTransform);
    const double closedTop = -(kBalanceSelectPanel.rowsHeight + kBalanceSelectPanel.buttonsHeight);
    if (!animated) {
        m_rowsTop = closedTop;
        m_bgView->setBackgroundColor(Qt::transparent);
        setHidden(true);
        layoutSubviews();
        return;
    }
    QPointer<BVTradeBalanceSelectView> weak(this);
    kit::animate(0.3, [weak, closedTop] {
        if (!weak) return;
        weak->m_rowsTop = closedTop;
        weak->m_bgView->setBackgroundColor(Qt::transparent);
        weak->layoutSubviews();
    }, [weak](bool) {
        // A panel opened again within the 0.3 seconds must stay visible, so it is hidden only if
        // it is still closed.
        if (weak && !weak->isExpanded()) weak->setHidden(true);
    });
}

// An index outside 0 to 5 changes nothing and leaves the panel open. The choice is saved and
// passed to the store before the close is posted, so whoever reacts to the close finds the new
// one. The mark on the tiles follows at the next reloadRows, which reads the saved number.
void BVTradeBalanceSelectView::selectRow(int index) {
    if (index < 0 || index > 5) return;
    BVUserDefaults::set(index, BVUserDefaultsKey::fundingPanel);
    d->funds->fundsPanelSelectIndex().accept(index);
    postBalanceClose(this);
}

void BVTradeBalanceSelectView::dismissTap() { postBalanceClose(this); }

void BVTradeBalanceSelectView::reloadRows() {
    const bool secure = secretModeOn();
    const int chosen = int(BVUserDefaults::integer(BVUserDefaultsKey::fundingPanel));
    for (int i = 0; i < int(m_cells.size()); ++i) {
        BVTradeBalanceSelectCell* cell = m_cells[size_t(i)];
        // With fewer rows than tiles, as before the first list is built, the remaining tiles keep
        // their texts and only their mark is refreshed.
        if (i < d->rows.size()) {
            const BVBalanceRow& row = d->rows.at(i);
            cell->titleLabel()->setText(row.title);
            cell->valueLabel()->setSecureMode(secure);
            cell->valueLabel()->setValue(balanceFigureText(i, row.value));
            cell->valueLabel()->setTextColor(row.color);
        }
        applyAccountTileLook(cell, i == chosen);
        // A tile sizes its labels from their texts, so new texts need a new layout.
        cell->setNeedsLayout();
    }
}

void BVTradeBalanceSelectView::layoutSubviews() {
    const QRectF b = bounds();
    m_bgView->setFrame(b);
    const BalanceSelectPanelStyle& k = kBalanceSelectPanel;
    const double rowsHeight = scaledToWidth(k.rowsHeight);
    const double buttonsHeight = scaledToWidth(k.buttonsHeight);
    const double top = scaledToWidth(m_rowsTop);
    m_rowsCollectionView->setFrame({0, top, b.width(), rowsHeight});
    // Two columns of three, spaced alike between them and at the top, inset at the sides.
    const double inset = scaledToWidth(k.tileInset);
    const double spacing = scaledToWidth(k.tileSpacing);
    // With a width of 375 at a scale of 1 this gives (375 - 42) / 2 - 1 = 165.5. The first column
    // runs from 16 to 181.5 and the second from 193.5 to 359, so the trim widens the gap between
    // them from 10 to 12.
    const double itemWidth = (b.width() - scaledToWidth(2 * k.tileInset + k.tileSpacing)) / 2 - kBalanceTileWidthTrim;
    const double itemHeight = scaledToWidth(k.tileHeight);
    const kit::LeadingPlacer place{b.width(), isInterfaceRightToLeft()};
    for (int i = 0; i < int(m_cells.size()); ++i) {
        const int column = i % 2;
        const int line = i / 2;
        const double leadingX = column == 0 ? inset : b.width() - inset - itemWidth;
        // Positions are relative to the rows view, so the tiles move with it during the slide. At
        // a scale of 1 the lines start at 10, 70 and 130; tile 3 is in the second column of the
        // second line.
        place(m_cells[size_t(i)], leadingX, spacing + line * (itemHeight + spacing), itemWidth, itemHeight);
    }
    m_buttonView->setFrame({0, top + rowsHeight, b.width(), buttonsHeight});
    const double dismissTop = top + rowsHeight + buttonsHeight;
    // Takes what is left below the buttons: 411 of a height of 667 when open at a scale of 1. In a
    // panel shorter than rows and buttons together the height stays at 0 instead of going
    // negative.
    m_dismissView->setFrame({0, dismissTop, b.width(), std::max(0.0, b.height() - dismissTop)});
}

#include "moc_BVTradeBalanceSelectView.cpp"
