#pragma once

#include "trade/palette/TradePalette.h"
#include "foundation/models/trade/BVTradeDetailsDefaultModel.h"
#include "rx/DisposeBag.h"
#include "rx/Driver.h"
#include "shared/instrument/BVTradeDetailsPanelDataModel.h"
#include "socket/BVMarketSocketModel.h"

#include <QColor>
#include <QString>
#include <functional>
#include <optional>
#include <variant>

// The live-price figures of the alert tabs: the change of the live price against a reference price
// and the colour of the live price, which follows the change until a price was shown and then the
// tick direction. One routine for the price tab and the market-watch tab.
struct BVPriceQuoteChange {
    QString changeAmount;              // "+0.0100", grouped in the current locale
    QString changeRate;                // "+0.8333%"
    QColor changeColor;
    std::optional<std::pair<QString, QColor>> priceInfo;  // none when the price did not move
    double lastShown = 0;              // the live price at `digits` places, for the next step

    // The step for live price `live` against `reference` with `digits` decimals, after `lastShown`.
    static BVPriceQuoteChange compute(double live, double reference, int digits, std::optional<double> lastShown);
    // The grey of an unchanged price.
    static QColor neutralColor();
};

// What moves a tab's figures: the instrument (its decimals), its price panel (the references and
// the live prices), a live quote, or the side shown (1 buy, 2 sell). A side, also one given
// again, shows its next price in the colour of its change.
struct BVQuoteSide {
    int side = 1;
};
using BVQuoteEvent = std::variant<BVTradeDetailsDefaultModel, BVTradeDetailsPanelDataModel, BVMarketSocketModel, BVQuoteSide>;

// The figures a tab shows of its live price: a step of the routine above for each event after
// which the side shown has a live and a reference price, and the price info of the steps that
// have one. The sell side's reference is `sellReference(panel, digits)`; the buy side's is the
// close. Both run from now on in `bag`, whoever watches them, and give the latest to a new watcher.
struct BVQuoteFigures {
    rx::Observable<BVPriceQuoteChange> steps;
    rx::Observable<std::pair<QString, QColor>> priceInfo;
    rx::Observable<QColor> changeColor;  // starting in the default colour
};
BVQuoteFigures quoteFigures(const rx::Observable<BVQuoteEvent>& events,
                            std::function<double(const BVTradeDetailsPanelDataModel&, int)> sellReference, rx::DisposeBag& bag);

// A tab's state after each edit of a stream of edits, from its default; and each of `values` as
// an edit by `apply(state, value)`.
template <class State> using BVTabEdit = std::function<void(State&)>;
template <class State> rx::Observable<State> editedState(const rx::Observable<BVTabEdit<State>>& edits) {
    return edits.scan(State(), [](State state, const BVTabEdit<State>& edit) {
        edit(state);
        return state;
    });
}
template <class State, class T, class F> rx::Observable<BVTabEdit<State>> tabEdits(const rx::Observable<T>& values, F apply) {
    return values.map([apply](const T& value) { return BVTabEdit<State>([apply, value](State& state) { apply(state, value); }); });
}

// What both alert tabs' view models take in first: the system permission (authorized), the same
// read again on the way back from the settings (authorized or provisional), the push prompt's
// answer, and the instrument with its prices and live quotes.
struct BVAlertTabInput {
    rx::Observable<bool> permissionChange;
    rx::Observable<bool> systemHandle;
    rx::Observable<rx::Unit> openAadContinue;
    rx::Observable<BVTradeDetailsDefaultModel> defaultModel;
    rx::Observable<BVTradeDetailsPanelDataModel> priceModel;
    rx::Observable<BVMarketSocketModel> socketModel;
};

// What both alert tabs show first: the instrument's name, the side, and the live price with its
// change.
struct BVAlertTabOutput {
    rx::Driver<QString> productName;
    rx::Driver<int> priceType;
    rx::Driver<std::pair<QString, QColor>> priceInfo;
    rx::Driver<QString> changeAmount;
    rx::Driver<QString> changeRate;
    rx::Driver<QColor> changeColor;
};
// The name and the side as given; the change texts once there are some.
BVAlertTabOutput alertTabOutput(const rx::Observable<QString>& name, const rx::Observable<int>& side, const BVQuoteFigures& figures);
