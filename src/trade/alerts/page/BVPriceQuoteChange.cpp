/*
 * Turns an instrument's data, its price panel, live quotes and side changes into the price, change
 * and colour figures of the alert tabs. quoteFigures folds the events into a QuoteTrack, and each
 * event that leaves both a live and a reference price for the chosen side produces one step
 * through compute. The rounded price of each step is carried into the next, which is how the tick
 * direction is found. An instrument should arrive before its panel, because the panel's step uses
 * the decimals known by then.
 */
#include "trade/alerts/page/BVPriceQuoteChange.h"

#include "foundation/formatting/NumberText.h"
#include "foundation/palette/StateColors.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "rx/Rx.h"

#include <cmath>

QColor BVPriceQuoteChange::neutralColor() { return GlobalPicker::unchangedGrey(); }

BVPriceQuoteChange BVPriceQuoteChange::compute(double live, double reference, int digits, std::optional<double> lastShown) {
    const auto& colors = BVTradeColorManager::shared();
    const auto colorOf = [&](double sign) {
        if (sign > 0) return colors.selfUpColor();
        if (sign < 0) return colors.selfDownColor();
        return neutralColor();  // also a rate that is not a number
    };
    BVPriceQuoteChange out;
    const double diff = live - reference;
    const double rate = diff / reference * 100;
    // Only a rise needs a prefix, as a negative number brings its own sign. Live 102 against 100
    // with two digits gives "+2.00" and "+2.00%".
    const QString prefix = diff > 0 ? QStringLiteral("+") : QString();
    out.changeAmount = prefix + formattedText(diff, digits, true);
    out.changeRate = prefix + formattedText(rate, digits, true) + QLatin1Char('%');
    // When live and reference are both 0 the rate is 0/0, not a number, and is treated as
    // unchanged.
    out.changeColor = colorOf(std::isnan(rate) ? 0 : rate);
    const QString text = formattedText(live, digits, true);
    // With reference 100, a first price of 105 takes the up colour from its change. A following
    // 104 is shown in the down colour because it fell from 105, while changeColor stays up.
    if (!lastShown) out.priceInfo = std::pair{text, out.changeColor};
    else if (*lastShown != live) out.priceInfo = std::pair{text, colorOf(live - *lastShown)};
    // Printing and parsing back gives the price as shown: 1.234 at two digits becomes 1.23. The
    // digits are held at 0 or more because a negative precision would make the format fall back to
    // six decimals.
    out.lastShown = parsedDouble(QString::asprintf("%.*f", std::max(digits, 0), live)).value_or(live);
    return out;
}

namespace {

// The prices a tab follows and the step of the last event, if it made one.
struct QuoteTrack {
    int side = 1;
    int digits = 2;
    std::optional<double> liveBuy, liveSell, refBuy, refSell;
    std::optional<double> lastShown;  // the live price shown, at `digits` places
    std::optional<BVPriceQuoteChange> step;
};

struct QuoteTrackStep {
    std::function<double(const BVTradeDetailsPanelDataModel&, int)> sellReference;
    QuoteTrack next;

    void operator()(const BVTradeDetailsDefaultModel& instrument) { next.digits = instrument.priceDigits; }
    void operator()(const BVTradeDetailsPanelDataModel& panel) {
        next.refBuy = panel.closePrice;
        // Relies on the digits set by an earlier instrument event; until one arrives they are 2.
        next.refSell = sellReference(panel, next.digits);
        next.liveBuy = panel.buyPrice;
        next.liveSell = panel.salePrice;
        stepPrice();
    }
    void operator()(const BVMarketSocketModel& quote) {
        next.liveBuy = quote.buyPrice;
        next.liveSell = quote.salePrice;
        stepPrice();
    }
    void operator()(const BVQuoteSide& side) {
        next.side = side.side;
        // Without the reset the new side's first price would be compared with the other side's
        // last one, and an equal price would not be shown at all.
        next.lastShown.reset();
        stepPrice();
    }
    void stepPrice() {
        const auto live = next.side == 1 ? next.liveBuy : next.liveSell;
        const auto reference = next.side == 1 ? next.refBuy : next.refSell;
        // Until both prices are known no step is made and lastShown stays as it was.
        if (!live || !reference) return;
        next.step = BVPriceQuoteChange::compute(*live, *reference, next.digits, next.lastShown);
        next.lastShown = next.step->lastShown;
    }
};

} // namespace

BVQuoteFigures quoteFigures(const rx::Observable<BVQuoteEvent>& events,
                            std::function<double(const BVTradeDetailsPanelDataModel&, int)> sellReference, rx::DisposeBag& bag) {
    const auto steps = events
                           .scan(QuoteTrack(),
                                 [sellReference](const QuoteTrack& track, const BVQuoteEvent& event) {
                                     QuoteTrackStep step{sellReference, track};
                                     // Clears the step carried over from the previous event;
                                     // otherwise an event that makes none, such as an instrument,
                                     // would send the old step again.
                                     step.next.step.reset();
                                     // The visitor changes its own copy of the track, which then
                                     // becomes the next state.
                                     std::visit(step, event);
                                     return step.next;
                                 })
                           .compactMap([](const QuoteTrack& track) { return track.step; })
                           .shareReplay(1);
    const auto priceInfo = steps.compactMap([](const BVPriceQuoteChange& step) { return step.priceInfo; }).shareReplay(1);
    const auto changeColor = steps.map([](const BVPriceQuoteChange& step) { return step.changeColor; })
                                 .startWith(GlobalPicker::quoteChangeDefault())
                                 .shareReplay(1);
    // The price info first: it sees every step made while the steps start; the others need only
    // the latest.
    rx::keepRunning(bag, priceInfo, changeColor);
    return {steps, priceInfo, changeColor};
}

BVAlertTabOutput alertTabOutput(const rx::Observable<QString>& name, const rx::Observable<int>& side, const BVQuoteFigures& figures) {
    const auto nonEmpty = [](const QString& t) { return !t.isEmpty(); };
    return {name.asDriverOnErrorComplete(),
            side.asDriverOnErrorComplete(),
            figures.priceInfo.asDriverOnErrorComplete(),
            figures.steps.map([](const BVPriceQuoteChange& step) { return step.changeAmount; }).filter(nonEmpty).asDriverOnErrorComplete(),
            figures.steps.map([](const BVPriceQuoteChange& step) { return step.changeRate; }).filter(nonEmpty).asDriverOnErrorComplete(),
            figures.changeColor.asDriverOnErrorComplete()};
}
