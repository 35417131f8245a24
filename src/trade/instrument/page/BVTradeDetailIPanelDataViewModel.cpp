/*
 * Formats a price record into the panel's texts and colours, for loaded records and live quotes
 * alike. Both are merged into one stream; each record is stored and then displayed, which needs
 * the instrument's basics for the decimals. The colour of the current price depends on earlier
 * displays, so a small memory is carried from one call of panelDisplay to the next. A switch of
 * the trade colours displays the stored record again without treating it as a new tick.
 */
#include "trade/instrument/page/BVTradeDetailIPanelDataViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "base/text/AppFont.h"
#include "chart/model/InstrumentReference.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/formatting/NumberText.h"
#include "kit/theme/Theme.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "socket/BVMarketSocketModel.h"
#include "sys/NotificationCenter.h"
#include "foundation/models/trade/BVTradeDetailsDefaultModel.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"

#include <QDebug>
#include <cmath>

namespace {

// With 2 digits, 1.238 becomes 123.8, then 124, then 1.24.
double roundedToDigits(double value, int digits) {
    const double scale = std::pow(10.0, digits);
    return std::round(value * scale) / scale;  // halves away from zero
}

// A difference that is not a number fails both comparisons and gets the grey as well.
QColor trendColor(double difference, const BVTrendColours& colours) {
    if (difference > 0) return colours.up;
    if (difference < 0) return colours.down;
    return GlobalPicker::unchangedGrey();
}

} // namespace

// Reads the setting at each call, so a change shows with the next display.
bool priceDisplayIsSellSide() { return BVUserDefaults::integer(BVUserDefaultsKey::priceDisplayKey) != 0; }

// On the sell side with buy 101, sale 100 and close 98, the offset is 1 and the base 97; the
// change is 100 - 97 = 3, about 3.09 percent of the base. On the buy side the offset is 0 and the
// base is the close itself.
BVTradeDetailsPanelDataShowModel panelDisplay(const BVTradeDetailsPanelDataModel& r, int digits, bool sellSide,
                                              BVPanelDisplayMemory& memory, const BVTrendColours& colours,
                                              bool recolour) {
    const auto text = [digits](double value) { return formattedText(value, digits); };
    const auto trend = [&colours](double difference) { return trendColor(difference, colours); };
    // Rounded first, so that only a visible move counts as a tick: with 2 digits, 1.2341 and
    // 1.2338 are both 1.23.
    const double current = roundedToDigits(sellSide ? r.salePrice : r.buyPrice, digits);
    // The spread between the two sides. Subtracting it from the close and the day's prices moves
    // them to the sell side along with the current price.
    const double offset = sellSide ? r.buyPrice - r.salePrice : 0;
    const double base = r.closePrice - offset;
    // Both terms are rounded before subtracting, so the change agrees with the prices as
    // displayed.
    const double change = current - roundedToDigits(base, digits);
    // Only a rise needs a sign added; a negative number brings its own minus.
    const QString sign = change > 0 ? QStringLiteral("+") : QString();
    // A change from a zero close has no percentage.
    const QString percent = base == 0 ? QStringLiteral("--")
                                      : sign + formattedDecimal(QString::number(change / base * 100, 'f', 10), 2);

    if (recolour) {
        // The price shown last equals the current one here and gives no direction, so the last
        // tick's difference decides, or the change from the close if there has been no tick yet.
        memory.currencyPriceColor = trend(memory.currencyPriceValue.value_or(change));
    } else if (!std::isfinite(current) || !memory.lastShownPrice || current == *memory.lastShownPrice) {
        // Without a visible move the price keeps its colour. Only when it has none yet does it
        // take that of the change from the close.
        if (!memory.currencyPriceColor) memory.currencyPriceColor = trend(change);
    } else {
        // A real tick: from 1.23 to 1.25 the difference is 0.02 and the price takes the rise
        // colour, even if it is still below the close.
        memory.currencyPriceValue = current - *memory.lastShownPrice;
        memory.currencyPriceColor = trend(*memory.currencyPriceValue);
    }
    // Must come after the comparison above, which needs the previous price.
    memory.lastShownPrice = current;

    // The close is what the other prices are compared with, so it has the plain text colour
    // instead of a trend.
    const QColor closeColour = GlobalPicker::themeTextPrimary().current();
    // Open, high and low are compared with the close without the offset, since it would cancel
    // out. Each branch above leaves a colour in the memory, so the transparent fallback does not
    // show.
    return {
        {text(current), memory.currencyPriceColor.value_or(QColor(Qt::transparent))},
        {sign + text(change) + QStringLiteral(" (") + percent + QStringLiteral("%)"), trend(change)},
        {text(r.openPrice - offset), trend(r.openPrice - r.closePrice)},
        {text(r.closePrice - offset), closeColour},
        {text(r.maxPrice - offset), trend(r.maxPrice - r.closePrice)},
        {text(r.minPrice - offset), trend(r.minPrice - r.closePrice)},
    };
}

struct BVTradeDetailIPanelDataViewModel::Private : BVBaseViewModel::Private {
    Services services;
    // Belongs to the view model rather than to one display, because the tick colour is found by
    // comparing displays.
    BVPanelDisplayMemory memory;
    std::optional<BVTradeDetailsDefaultModel> basics;
    std::optional<BVTradeDetailsPanelDataModel> record;
    rx::BehaviorRelay<std::optional<BVTradeDetailsPanelDataShowModel>> panelData{std::nullopt};
    rx::BehaviorRelay<QString> buyPrice{QStringLiteral("--")};
    rx::BehaviorRelay<QString> salePrice{QStringLiteral("--")};
    rx::BehaviorRelay<std::optional<BVTradeDetailsPanelDataModel>> current{std::nullopt};

    // Does nothing until both basics and a record are there, so the price texts stay at "--" until
    // then.
    void show(bool recolour) {
        if (!basics || !record) return;
        const int digits = basics->priceDigits;
        buyPrice.accept(formattedText(record->buyPrice, digits));
        salePrice.accept(formattedText(record->salePrice, digits));
        setReferencePrice(record->closePrice);
        panelData.accept(panelDisplay(*record, digits, priceDisplayIsSellSide(), memory, services.trendColours(), recolour));
    }
};

// The colours are wrapped in a function, not copied once, so a display after a switch gets the new
// ones.
BVTradeDetailIPanelDataViewModel::Services BVTradeDetailIPanelDataViewModel::Services::live() {
    const auto trendColours = [] {
        const BVTradeColorManager& colours = BVTradeColorManager::shared();
        return BVTrendColours{colours.selfUpColor(), colours.selfDownColor()};
    };
    return {trendColours, &sys::NotificationCenter::defaultCenter()};
}

BVTradeDetailIPanelDataViewModel::Private* BVTradeDetailIPanelDataViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVTradeDetailIPanelDataViewModel::BVTradeDetailIPanelDataViewModel(Services services) : BVBaseViewModel(std::make_shared<Private>()) {
    auto* d = d_func();
    d->services = std::move(services);
}

// The chains hold the private data by address: end them before it goes.
BVTradeDetailIPanelDataViewModel::~BVTradeDetailIPanelDataViewModel() {
    setDisposeBag(rx::DisposeBag());
    qDebug().noquote() << "deinit BVTradeDetailIPanelDataViewModel";
}

BVTradeDetailIPanelDataViewModel::PanelDataOutput BVTradeDetailIPanelDataViewModel::transform(const PanelDataInput& input) {
    Private* p = d_func();
    rx::DisposeBag& bag = disposeBag();
    // Subscribed before the records, so that if the sources emit on subscription the first record
    // already finds its decimals. New basics are only stored; they do not trigger a display.
    bag.insert(input.defaultModel.subscribe([p](const BVTradeDetailsDefaultModel& m) { p->basics = m; }));
    // A freshly loaded record is not a tick: its first display does not flash the price.
    const auto loaded = input.panelDataModel.doOnNext([p](const BVTradeDetailsPanelDataModel&) { p->memory.lastShownPrice.reset(); });
    // Quotes are converted to the record type, so one subscriber can handle both sources.
    const auto live = input.socketModel.map([](const BVMarketSocketModel& q) { return BVTradeDetailsPanelDataModel(q); });
    // The reset in the loaded stream runs before the merge passes the record on, so it takes
    // effect for that same record. The record is stored first because show reads it from the
    // member.
    bag.insert(rx::merge(loaded, live).subscribe([p](const BVTradeDetailsPanelDataModel& r) {
        p->record = r;
        p->current.accept(r);
        p->show(false);
    }));
    // Displays the stored record again as a recolouring, which keeps the direction of the last
    // tick.
    bag.insert(p->services.notifications->observe(BVNotificationName::switchTradeColor).subscribe(
        [p](const sys::Notification&) { p->show(true); }));

    // Generic because the two filtered relays hold different optional types; compactMap drops
    // their empty start values.
    const auto present = [](const auto& value) { return value; };
    return {
        p->panelData.asDriver().compactMap(present),
        p->buyPrice.asDriver(),
        p->salePrice.asDriver(),
        p->current.asDriver().compactMap(present),
    };
}
