/*
 * Creates the views above a records list, wires each panel's closing and choice to the buttons,
 * the total's title and the page's callbacks, then places them by design lengths scaled to the
 * screen width. `build` must run before `layout`, which uses the views it creates. Panel hooks
 * hold a weak token of this object, and the card measures are static, so a list can ask for them
 * without an instance.
 */
#include "account/records/lists/BVRecordPageParts.h"

#include "base/display/ScreenMetrics.h"
#include "base/recordfilter/BVDetailTimeFilterView.h"
#include "base/recordfilter/BVDetailTimeRange.h"

#include <algorithm>

namespace {
// Design lengths of a records page.
struct RecordPageStyle {
    double barHeight = 35;
    double side = 14;
    double totalHeight = 54;
    double listGap = 14;
    double dayHeight = 50;
    double orderHeight = 60;
    double spacing = 12;
};
constexpr RecordPageStyle recordPageStyle;
} // namespace

// The integer's value is never read; only its lifetime counts, as it ends with this object.
BVRecordPageParts::BVRecordPageParts() : m_alive(std::make_shared<int>()) {}

BVRecordPageParts::~BVRecordPageParts() = default;

void BVRecordPageParts::build(kit::View* root, kit::View* list, const QString& totalTitle, BVRecordOptionFilterView::Kind stateKind,
                              bool withChannel, BVRecordFilterButtonDelegate* delegate, Choices choices) {
    allView = new BVRecordAllView(totalTitle);
    root->addSubview(allView);
    root->addSubview(list);
    if (withChannel) channelFilter = new BVRecordOptionFilterView(BVRecordOptionFilterView::Kind::DepositChannel);
    timeFilter = new BVDetailTimeFilterView;
    orderFilter = new BVRecordOptionFilterView(stateKind);
    buttonView = new BVRecordFilterButtonView(withChannel);
    buttonView->delegate = delegate;
    // Order of adding is stacking order: the panels cover the list and the total, and the bar
    // comes last, above the panels. `channelFilter` is null without a channel and is skipped.
    for (kit::View* part : std::initializer_list<kit::View*>{channelFilter, timeFilter, orderFilter, buttonView})
        if (part) root->addSubview(part);

    std::weak_ptr<int> alive = m_alive;
    if (channelFilter) {
        channelFilter->hideSelf = [this, alive](const QString& title) {
            // The token is tested before `this` is touched, because the views may outlive this
            // object.
            if (alive.expired()) return;
            filters.toggle(channelFilter, true);
            buttonView->updateChannelButton(false, title);
        };
        channelFilter->valueConfig = [this, alive, choose = choices.channel](const QString& channel) {
            if (alive.expired()) return;
            // The total's heading changes before the choice is handed on, and does so even when no
            // channel callback was given.
            allView->setTitle(BVRecordAllView::channelTitle(channel));
            if (choose) choose(channel);
        };
    }
    timeFilter->hideSelf = filters.closer(timeFilter, buttonView, buttonView->timeButton());
    timeFilter->timeConfig = [alive, choose = choices.time](const BVDetailTimeRange& range) {
        if (!alive.expired() && choose) choose(range);
    };
    orderFilter->hideSelf = filters.closer(orderFilter, buttonView, buttonView->stateButton());
    orderFilter->valueConfig = [alive, choose = choices.state](const QString& status) {
        if (!alive.expired() && choose) choose(status);
    };
}

void BVRecordPageParts::layout(const QRectF& bounds, kit::View* list) {
    const double bar = scaledToWidth(recordPageStyle.barHeight);
    buttonView->setFrame({0, 0, bounds.width(), bar});
    const double side = scaledToWidth(recordPageStyle.side);
    const double total = scaledToWidth(recordPageStyle.totalHeight);
    allView->setFrame({side, bar, std::max(0.0, bounds.width() - 2 * side), total});
    // At a scale of 1 the list starts at 35 + 54 + 14 = 103, so bounds 800 high leave it 697. The
    // clamps to 0 keep sizes from going negative in small bounds.
    const double listTop = bar + total + scaledToWidth(recordPageStyle.listGap);
    list->setFrame({0, listTop, bounds.width(), std::max(0.0, bounds.height() - listTop)});
    // Panels start right under the bar, not under the total, so the buttons stay uncovered while
    // one is open.
    const QRectF below{0, bar, bounds.width(), std::max(0.0, bounds.height() - bar)};
    for (kit::View* panel : std::initializer_list<kit::View*>{channelFilter, timeFilter, orderFilter})
        if (panel) panel->setFrame(below);
}

void BVRecordPageParts::toggle(BVRecordFilterState* panel, bool animated) {
    // Null is accepted because a page without a channel has no such panel.
    if (panel) filters.toggle(panel, animated);
}

QSizeF BVRecordPageParts::dayCardSize(bool open, qsizetype orders) {
    // At a scale of 1 on a screen 375 wide, a card is 347 wide; with 3 orders it is 50 high closed
    // and 50 + 3 * 60 = 230 open.
    return {screenWidth() - 2 * scaledToWidth(recordPageStyle.side),
            scaledToWidth(recordPageStyle.dayHeight) + (open ? scaledToWidth(recordPageStyle.orderHeight) * double(orders) : 0)};
}

double BVRecordPageParts::cardSpacing() { return scaledToWidth(recordPageStyle.spacing); }
