#pragma once
// What the order confirmation page's view model keeps, shared by its files: the order being composed,
// the page's data and the relays its outputs read.

#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseViewModelPrivate.h"
#include "base/model/ErrorTracker.h"
#include "trade/orderform/BVTradeConfigViewModel.h"

#include "foundation/models/account/BVBillInfo.h"
#include "foundation/rules/TradeOrderRules.h"
#include "rx/Rx.h"
#include "socket/BVMarketSocketModel.h"
#include "foundation/models/trade/BVTradeDetailInfoModel.h"
#include "foundation/models/trade/BVTradeDetailsDefaultModel.h"
#include "shared/instrument/BVTradeDetailsPanelDataModel.h"
#include "trade/orderform/BVTradeConfigCandles.h"

struct TradeOrderParams;

// What an order tells the page: its answer at once, then (`listed`) the success page once the
// lists show it.
struct BVTradeConfigOrderNews {
    BVTradeConfigModel order;
    bool listed = false;
};

// The seven answers of one page load, applied together.
struct BVTradeConfigPageData {
    BVTradeDetailsDefaultModel basic;
    BVTradeInfoModel info;
    BVTradeDetailsPanelDataModel prices;
    BVTradeDetailInfoModel detail;
    QList<BVDepositCouponsItemModel> coupons;
    BVTradeMarginLevelModel levels;
    BVBillInfo bill;
};

struct BVTradeConfigViewModel::Private : BVBaseViewModel::Private {
    using Sides = TradeOrderRules::SidePrices;

    Services s;
    QString futureId;
    QString quoteCode;
    std::optional<BVTradeInfoModel> info;
    std::optional<BVTradeDetailsPanelDataModel> panel;
    std::optional<BVTradeMarginLevelModel> levels;
    std::optional<Sides> live;
    // The stream's latest quote, whatever its instrument: matched again once the page knows its code.
    std::optional<BVMarketSocketModel> lastQuote;
    std::optional<QString> limitPrice;
    std::optional<Coupon> coupon;
    QString lots;
    QString multi;
    bool tpOn = false, slOn = false;
    QString tpText, slText;
    // An order under way, from its confirmation (past the checks) to the end of its path.
    ActivityIndicator confirming;

    rx::BehaviorRelay<int> priceDigits{2};
    rx::BehaviorRelay<std::optional<QString>> name{std::nullopt}, feature{std::nullopt}, unitNum{std::nullopt},
        lotSizeUnit{std::nullopt}, charge{std::nullopt}, unitPrice{std::nullopt}, defaultMulti{std::nullopt},
        realTime{std::nullopt}, orderPrice{std::nullopt}, navPrice{std::nullopt}, pay{std::nullopt}, total{std::nullopt},
        minEntrust{std::nullopt}, maxEntrust{std::nullopt}, defaultEntrust{std::nullopt}, lotEcho{std::nullopt},
        outputLots{std::nullopt}, defaultTakeProfit{std::nullopt}, defaultStopLoss{std::nullopt};
    rx::BehaviorRelay<BVMarketTrend> trend{BVMarketTrend::unchanged};
    rx::BehaviorRelay<std::optional<std::pair<QString, QString>>> minMax{std::nullopt};
    rx::BehaviorRelay<std::optional<QStringList>> buyNums{std::nullopt}, multis{std::nullopt};
    rx::BehaviorRelay<int> orderType{1}, buyType{1}, couponCount{0};
    rx::BehaviorRelay<double> cash{0};
    rx::BehaviorRelay<std::optional<BVTradeInfoModel>> detail{std::nullopt};
    rx::BehaviorRelay<QList<Coupon>> coupons{{}};
    rx::BehaviorRelay<QString> couponValue{QStringLiteral("0.00")}, infoCoupon{QStringLiteral("0.00")};
    rx::BehaviorRelay<bool> couponUsable{true}, closed{false};
    rx::BehaviorRelay<std::optional<BVMarketSocketModel>> quote{std::nullopt};
    rx::PublishSubject<std::pair<QList<Coupon>, std::optional<Coupon>>> pushCoupons;
    rx::PublishSubject<BVTradeConfigModel> placed, detailPage;
    rx::PublishSubject<QString> pushDeposit, toast;
    rx::PublishSubject<MarginWarning> pushMargin;

    explicit Private(Services services) : s(std::move(services)) {}

    int digits() const { return info ? info->priceDigits : 2; }

    void reprice();
    // Takes the latest quote as the live one when it is this instrument's; whether it was.
    bool followQuote();
    void remargin();
    // The pending price's range and default around the side price: from the price data when the
    // page loads, from the live quote when the side or the order type changes.
    void rebound(bool fromLive);
    void apply(const BVTradeConfigPageData& data);
    // The order the form stands for now.
    TradeOrderParams orderParams() const;
    // One confirmation, from its checks to the end of its order (BVTradeConfigViewModel.cpp).
    static rx::Observable<BVTradeConfigOrderNews> attempt(const std::shared_ptr<Private>& p, const ActivityIndicator* overlay);

    // The page loads on `getData` and on the error view's retry, latest wins (BVTradeConfigLoad.cpp).
    static void bindLoads(const std::shared_ptr<Private>& self, const rx::Observable<rx::Unit>& getData,
                          const rx::Observable<rx::Unit>& retry, const ErrorTracker* errors,
                          const ActivityIndicator* tracker, rx::DisposeBag& bag);
    // The page's outputs over the relays.
    TradeConfigOutput outputs(const BVTradeConfigCandles::Output& candles) const;
};
