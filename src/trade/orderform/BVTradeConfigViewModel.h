#pragma once

#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseViewModel.h"
#include "chart/model/KLineModelV2.h"
#include "foundation/models/account/BVDepositCouponsItemModel.h"
#include "foundation/models/trade/BVTradeInfoModel.h"
#include "foundation/rules/BVMarketTrend.h"
#include "foundation/rules/BVTradeMarginWarning.h"
#include "rx/Fwd.h"
#include "rx/Rx.h"
#include "rx/Unit.h"
#include "shared/order/BVTradeConfigModel.h"
#include "trade/order/BVOrderServices.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class BVAPI;
class BVQuoteFeed;
class BVRequestService;
class BVTradeOrderPath;
struct BVBillInfo;
struct BVMarketSocketModel;
struct FundsPanelModel;
namespace sys {
class JSON;
}

// The order confirmation page's view model: loads the instrument's page data (seven requests,
// all needed), keeps the order being composed (side, market or pending, lots, leverage, voucher,
// pending price, protections) and derives its prices and amounts, following the instrument's
// live quote. A confirmation runs the take-profit, stop-loss, funds and margin-level checks in
// this order, then places the order through the app's order path: the placed order at once, the
// success page once positions, pending orders and bill were reloaded. One order per
// confirmation: confirmations while one runs (checks, warning, request, reload) are dropped.
class BVTradeConfigViewModel : public BVBaseViewModel {
public:
    using MarginWarning = BVTradeMarginWarning;

    struct Services : BVOrderServices {
        rx::Observable<QString> demoFlags;
        std::function<void(const BVBillInfo&)> storeBill;
        std::function<BVTradeOrderPath&()> orderPath;
        static Services live();
    };

    using Coupon = BVDepositCouponsItemModel;

    struct TradeConfigInput {
        rx::Observable<QString> futureId;
        QString productCode;
        rx::Observable<QString> oneClickLotSize;
        rx::Observable<rx::Unit> getData;
        rx::Observable<int> orderType;
        rx::Observable<QString> lotSize;
        rx::Observable<QString> limitPrice;
        rx::Observable<QString> selectMulti;
        rx::Observable<int> buyType;
        rx::Observable<rx::Unit> couponTrigger;
        rx::Observable<std::optional<Coupon>> couponSelectModel;
        rx::Observable<bool> stopProfitIsOn;
        rx::Observable<rx::Unit> takeProfitOnSubject;
        rx::Observable<QString> stopProfitPrice;
        rx::Observable<bool> stopLossIsOn;
        rx::Observable<rx::Unit> stopLessOnSubject;
        rx::Observable<QString> stopLossPrice;
        rx::Observable<rx::Unit> confirmTrigger;
        // The chart was shown (true) or hidden (false); older bars before this start are wanted.
        rx::Observable<bool> chartTrigger;
        rx::Observable<qint64> loadMoreData;
    };

    struct TradeConfigOutput {
        rx::Driver<int> priceDigits;
        rx::Driver<QString> name;
        rx::Driver<QString> feature;
        rx::Driver<QString> navPrice;
        rx::Driver<QString> unitNum;
        rx::Driver<QString> currentRealTimePrice;
        rx::Driver<BVMarketTrend> riseOrFall;
        rx::Driver<QString> lotSizeUnit;
        rx::Driver<std::pair<QString, QString>> minAndMaxNums;
        rx::Driver<QStringList> buyNums;
        rx::Driver<QString> currentOrderPrice;
        rx::Driver<int> orderType;
        rx::Driver<double> cashDeposit;
        rx::Driver<QStringList> multis;
        rx::Driver<QString> defaultMulti;
        rx::Driver<QString> payDeposit;
        rx::Driver<QString> charge;
        rx::Driver<QString> totalAmount;
        rx::Driver<BVTradeInfoModel> detailModel;
        rx::Driver<QString> lotSize;
        rx::Driver<QString> defaultEntrustValue;
        rx::Driver<QString> minEntrustPrice;
        rx::Driver<QString> maxEntrustPrice;
        rx::Driver<QString> unitPrice;
        rx::Driver<QList<Coupon>> coupons;
        rx::Observable<std::pair<QList<Coupon>, std::optional<Coupon>>> pushCouponSelect;
        rx::Driver<QString> couponValue;
        rx::Driver<int> couponCount;
        rx::Observable<BVTradeConfigModel> orderSuccessSubject;
        rx::Observable<BVTradeConfigModel> pushOrderDetail;
        rx::Driver<QString> defaultStopProfitPrice;
        rx::Driver<QString> defaultStopLossPrice;
        rx::Observable<QString> pushDeposit;
        rx::Observable<MarginWarning> pushMarginVC;
        rx::Driver<bool> couponEnable;
        rx::Driver<QString> outputLotSize;
        rx::Driver<QString> infoCouponValue;
        rx::Driver<QString> demoAccount;
        rx::Driver<bool> isClosed;
        rx::Driver<int> buyType;
        rx::Driver<BVMarketSocketModel> socketModel;
        // A failed take-profit or stop-loss check: its message, shown as a toast.
        rx::Observable<QString> toast;
        // The chart's bars: whole lists and older pages, never empty.
        rx::Driver<QuoteList> lineModel;
        rx::Driver<QuoteList> prependModel;
    };

    BVTradeConfigViewModel();
    explicit BVTradeConfigViewModel(Services services);
    ~BVTradeConfigViewModel() override;

    TradeConfigOutput transform(const TradeConfigInput& input);
    // Whether a confirmation runs now (checks, warning, request or reload).
    bool isConfirming() const;
    // The chart's loads started by showing it.
    ActivityIndicator kLineLoading;

private:
    struct Private;
    Private* d_func() const;
};
