#pragma once

#include "foundation/GlobalPicker.h"
#include "trade/palette/TradePalette.h"
#include "foundation/records/BVTradeDetailsDefaultModel.h"
#include "rx/BehaviorRelay.h"
#include "rx/Driver.h"
#include "shared/instrument/BVTradeDetailsPanelDataModel.h"
#include "socket/BVMarketSocketModel.h"

#include <QColor>
#include <QString>
#include <optional>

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

// The figures a tab shows of its live price, kept for its outputs: each step fills them from the
// routine above and remembers the price shown; a change of side forgets it.
struct BVQuoteFigures {
    rx::BehaviorRelay<QString> changeAmount{QString()};
    rx::BehaviorRelay<QString> changeRate{QString()};
    rx::BehaviorRelay<QColor> changeColor{GlobalPicker::quoteChangeDefault()};
    rx::BehaviorRelay<std::optional<std::pair<QString, QColor>>> priceInfo{std::nullopt};
    std::optional<double> lastShown;

    void step(double live, double reference, int digits);
    // The outputs: price info once there is one, the texts once they are not empty.
    rx::Driver<std::pair<QString, QColor>> priceInfoDriver() const;
    rx::Driver<QString> amountDriver() const;
    rx::Driver<QString> rateDriver() const;
};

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
BVAlertTabOutput alertTabOutput(const rx::BehaviorRelay<QString>& name, const rx::BehaviorRelay<int>& side, const BVQuoteFigures& figures);
