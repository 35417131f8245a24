/*
 * Splits candle volume into buyers' and sellers' shares, and follows three price windows from a
 * loaded record and live quotes. The state sits in Private, where the inputs meet. A loaded record
 * fills the windows once the instrument's basics and a panel record are there, because its price
 * comes from the panel record and its decimals from the basics. After that, panel records move the
 * percentages, while quotes move the percentages, the positions and the ranges themselves. Results
 * leave through relays that transform exposes as drivers.
 */
#include "trade/instrument/page/BVTradeDetailDataViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "chart/model/KLineModel.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/formatting/NumberText.h"
#include "socket/BVMarketSocketModel.h"
#include "sys/NotificationCenter.h"
#include "trade/instrument/summary/BVProtocolDetailDataModel.h"
#include "trade/instrument/page/BVTradeDetailIPanelDataViewModel.h"
#include "foundation/models/trade/BVTradeDetailsDefaultModel.h"
#include "shared/instrument/BVTradeDetailsPanelDataModel.h"

#include <QDebug>
#include <algorithm>
#include <array>

// A bar with low 10, high 20, close 18 and volume 100 gives (18 - 10) / 10 * 100 = 80 to the
// buyers and the other 20 to the sellers, so alone it returns 0.8 and 0.2.
std::pair<double, double> sentimentShares(const QList<KLineModel>& candles) {
    // Text that does not parse as a number counts as 0.
    const auto number = [](const QString& text) { return strictDouble(text).value_or(0); };
    double buy = 0;
    double sell = 0;
    for (const KLineModel& bar : candles) {
        const double high = number(bar.maxPrice);
        const double low = number(bar.minPrice);
        const double range = high - low;
        // A flat bar would divide by zero in the next steps.
        if (range <= 0) continue;
        const double volume = number(bar.totalVolume);
        const double barBuy = (number(bar.closePrice) - low) / range * volume;
        buy += barBuy;
        sell += volume - barBuy;
    }
    // Without a positive sell total both totals count as 1: an even split. A buy total below 0 (closes
    // under the low) counts as 0, so that the shares stay between 0 and 1.
    if (sell <= 0) return {0.5, 0.5};
    buy = std::max(buy, 0.0);
    // At this point sell is above 0 and buy is at least 0, so the divisor is positive and the two
    // shares add up to 1.
    return {buy / (buy + sell), sell / (buy + sell)};
}

namespace {

// One window (5 minutes, 60 minutes, today) as the data tab follows it.
struct DataTabWindow {
    // The optionals stay empty until a loaded record fills them; the methods below use them to
    // tell whether a window can be worked out yet.
    std::optional<double> close;
    std::optional<double> low;
    std::optional<double> high;
    double position = 0;
    double percent = 0;
};

double sidePrice(double buy, double sale) { return priceDisplayIsSellSide() ? sale : buy; }

} // namespace

// The subscriptions made in transform capture this object as a raw pointer, so it has to outlive
// them.
struct BVTradeDetailDataViewModel::Private : BVBaseViewModel::Private {
    Services services;
    std::optional<BVTradeDetailsDefaultModel> basics;
    std::optional<BVTradeDetailsPanelDataModel> panel;
    // The order is five minutes, sixty minutes, today. The ranges below, the node list in
    // takeRecord and the fields of the percentage model follow the same order.
    std::array<DataTabWindow, 3> windows;
    rx::BehaviorRelay<BVTradeDetailChangePercentageModel> percentages{{}};
    // Empty until a window's first range is known; transform filters the empty value out.
    std::array<rx::BehaviorRelay<std::optional<BVTradeDetailChangeRangeModel>>, 3> ranges{
        rx::BehaviorRelay<std::optional<BVTradeDetailChangeRangeModel>>(std::nullopt),
        rx::BehaviorRelay<std::optional<BVTradeDetailChangeRangeModel>>(std::nullopt),
        rx::BehaviorRelay<std::optional<BVTradeDetailChangeRangeModel>>(std::nullopt)};
    rx::BehaviorRelay<double> buyer{0};
    rx::BehaviorRelay<double> seller{0};

    // Equal figures are not sent again, so a quote that changes nothing causes no update
    // downstream.
    void publishPercentages() {
        const BVTradeDetailChangePercentageModel model{windows[0].percent, windows[1].percent, windows[2].percent};
        if (!(model == percentages.value())) percentages.accept(model);
    }
    // Needs both ends of the range and the basics, which supply the decimals. It also runs when
    // new basics arrive, so that a range already held goes out with the new digits.
    void publishRange(std::size_t i) {
        const DataTabWindow& w = windows[i];
        if (!w.low || !w.high || !basics) return;
        const BVTradeDetailChangeRangeModel model{*w.low, *w.high, w.position, basics->priceDigits};
        if (ranges[i].value() != model) ranges[i].accept(model);
    }
    // With a close of 50 and a price of 51 the window shows (51 - 50) / 50 * 100 = 2 percent. A
    // window without a close keeps the percentage it had.
    void updatePercents(double price) {
        for (DataTabWindow& w : windows)
            if (w.close) w.percent = (price - *w.close) / *w.close * 100;
        publishPercentages();
    }
    // Replaces what quotes have built up in the windows with the record's figures. The record
    // brings no current price of its own here, so the price is taken from the panel record.
    void takeRecord(const BVProtocolDetailDataModel& record) {
        if (!panel || !basics) return;
        const double price = sidePrice(panel->buyPrice, panel->salePrice);
        const BVPriceRangeTimeNodeModel* nodes[] = {&record.priceRange.fiveMinutes, &record.priceRange.sixtyMinutes,
                                                    &record.priceRange.day};
        for (std::size_t i = 0; i < windows.size(); ++i) {
            DataTabWindow& w = windows[i];
            w.close = nodes[i]->close;
            w.low = nodes[i]->min;
            w.high = nodes[i]->max;
            w.position = *w.high == *w.low ? 0 : (price - *w.low) / (*w.high - *w.low);
        }
        updatePercents(price);
        for (std::size_t i = 0; i < windows.size(); ++i) publishRange(i);
    }
    // Keeps the record for takeRecord and, once a window has a close, moves the percentages. The
    // ranges are left as they are.
    void takePanel(const BVTradeDetailsPanelDataModel& record) {
        panel = record;
        if (std::any_of(windows.begin(), windows.end(), [](const DataTabWindow& w) { return w.close.has_value(); }))
            updatePercents(sidePrice(record.buyPrice, record.salePrice));
    }
    // Percentages follow a quote even before the basics are known; the ranges wait for them.
    void takeQuote(const BVMarketSocketModel& quote) {
        const double price = sidePrice(quote.buyPrice, quote.salePrice);
        updatePercents(price);
        if (!basics) return;
        for (std::size_t i = 0; i < windows.size(); ++i) {
            DataTabWindow& w = windows[i];
            if (!w.low || !w.high) continue;
            const double span = *w.high - *w.low;
            // The position is measured against the range before the quote widens it. In a range
            // from 10 to 20, a price of 15 gives 0.5; a price of 22 is clamped to 1 and then
            // becomes the new high, so 1 fits the widened range too.
            w.position = span == 0 ? 1 : std::clamp((price - *w.low) / span, 0.0, 1.0);
            w.low = std::min(*w.low, price);
            w.high = std::max(*w.high, price);
            publishRange(i);
        }
    }
};

BVTradeDetailDataViewModel::Services BVTradeDetailDataViewModel::Services::live() { return {&sys::NotificationCenter::defaultCenter()}; }

// The cast holds because the constructor always hands the base class this Private type.
BVTradeDetailDataViewModel::Private* BVTradeDetailDataViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVTradeDetailDataViewModel::BVTradeDetailDataViewModel(Services services) : BVBaseViewModel(std::make_shared<Private>()) { d_func()->services = services; }

// The chains hold the private data by address: end them before it goes.
BVTradeDetailDataViewModel::~BVTradeDetailDataViewModel() {
    setDisposeBag(rx::DisposeBag());
    qDebug().noquote() << "deinit BVTradeDetailDataViewModel";
}

BVTradeDetailDataViewModel::DataOutput BVTradeDetailDataViewModel::transform(const DataInput& input) {
    Private* p = d_func();
    rx::DisposeBag& bag = disposeBag();
    bag.insert(input.defaultModel.subscribe([p](const BVTradeDetailsDefaultModel& m) {
        p->basics = m;
        for (std::size_t i = 0; i < p->windows.size(); ++i) p->publishRange(i);  // the price digits shown
    }));
    // An empty candle list is dropped, so the last shares stay instead of falling back to an even
    // split.
    bag.insert(input.buySellModel.filter([](const QList<KLineModel>& bars) { return !bars.isEmpty(); })
                   .subscribe([p](const QList<KLineModel>& bars) {
                       const auto [buyer, seller] = sentimentShares(bars);
                       p->buyer.accept(buyer);
                       p->seller.accept(seller);
                   }));
    // Basics and panel are subscribed before the loaded record. If the sources emit on
    // subscription, takeRecord then finds both in place.
    bag.insert(input.panelDataModel.subscribe([p](const BVTradeDetailsPanelDataModel& m) { p->takePanel(m); }));
    bag.insert(input.dataModel.subscribe([p](const BVProtocolDetailDataModel& m) { p->takeRecord(m); }));
    bag.insert(input.socketModel.subscribe([p](const BVMarketSocketModel& q) { p->takeQuote(q); }));
    // The figures have not changed, only their colours, so the value is sent directly:
    // publishPercentages would hold back an equal one.
    bag.insert(p->services.notifications->observe(BVNotificationName::switchTradeColor).subscribe(
        [p](const sys::Notification&) { p->percentages.accept(p->percentages.value()); }));

    const auto present = [](const std::optional<BVTradeDetailChangeRangeModel>& m) { return m; };
    // The values must stand in the order of DataOutput's fields; several share a type, so a swap
    // would still compile.
    return {
        p->percentages.asDriver(),
        p->ranges[0].asDriver().compactMap(present),
        p->ranges[1].asDriver().compactMap(present),
        p->ranges[2].asDriver().compactMap(present),
        p->buyer.asDriver(),
        p->seller.asDriver(),
    };
}
