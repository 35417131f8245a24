#pragma once

#include "base/model/BVBaseViewModel.h"
#include "foundation/models/trade/BVTradeInfoModel.h"
#include "foundation/rules/BVTradeMarginWarning.h"
#include "rx/Fwd.h"
#include "rx/Unit.h"
#include "shared/market/BVMarketListServices.h"
#include "shared/order/BVTradeConfigModel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>

class BVTradeOrderPath;
struct BVPSPositionItemModel;
struct BVPSPositionModel;
struct BVTradeDetailInfoModel;
struct BVTradeDetailsDefaultModel;
struct BVTradeDetailsPanelDataModel;
namespace sys {
class NotificationCenter;
}

// The instrument page's bottom bar: watchlist state and toggle, price-alert count, this
// instrument's open positions and pending orders, the buy and sell taps through the trading gate
// to the order form, and one-click orders (gate, funds check, margin-level warning, the order
// through the app's order path, then the reloaded lists). One one-click order at a time: taps
// while one runs (gate, warning, request, reload) are dropped.
class BVTradeDetailBottomViewModel : public BVBaseViewModel {
public:
    struct Services {
        BVMarketListServices market;  // requests, store, main scheduler, toasts
        std::function<QString(const QString& key)> setting;
        std::function<bool()> marginReminderOn;
        std::function<BVTradeOrderPath&()> orderPath;
        sys::NotificationCenter* notifications = nullptr;  // "updatePriceAlertList", heard
        static Services live();
    };

    struct BottomInput {
        rx::Observable<BVTradeDetailsDefaultModel> defaultModel;
        rx::Observable<BVTradeDetailInfoModel> infoModel;
        rx::Observable<bool> optionalTrigger;  // the star's state at the tap
        rx::Observable<rx::Unit> earlyTrigger;
        rx::Observable<rx::Unit> positionTrigger;
        rx::Observable<rx::Unit> buyTrigger;
        rx::Observable<rx::Unit> sellTrigger;
        rx::Observable<rx::Unit> buyOneClickTrigger;
        rx::Observable<rx::Unit> sellOneClickTrigger;
        rx::Observable<BVTradeDetailsPanelDataModel> panelDataModel;  // live prices
        rx::Observable<BVTradeInfoModel> tradeInfoModel;
        rx::Observable<BVTradeMarginLevelModel> marginLevelModel;
        rx::Observable<QString> lotSize;
        rx::Observable<QString> selectMulti;
    };

    struct EarlyTarget {
        QString id, quoteCode, name;
        int priceDigits = 0;
    };
    struct PositionListTarget {
        QString quoteCode, name;
        int positions = 0, pending = 0;
    };
    struct OrderFormTarget {
        QString id, quoteCode;
        int orderType = 1;
        QString lotSize;
        friend bool operator==(const OrderFormTarget&, const OrderFormTarget&) = default;
    };

    struct BottomOutput {
        rx::Driver<bool> isSelected;
        rx::Driver<qint64> fixationNums;
        rx::Driver<std::pair<int, int>> ordersCount;
        rx::Observable<EarlyTarget> pushEarly;
        rx::Observable<PositionListTarget> pushPositionList;
        rx::Observable<OrderFormTarget> pushBuy;
        rx::Observable<OrderFormTarget> pushSell;
        rx::Observable<std::pair<QString, QString>> openDemoExpired;  // (isRealName, demoExpireTime)
        rx::Observable<QString> openVerifytipVC;
        rx::Observable<QString> openBinderTipVC;
        rx::Driver<QString> lotSizeUnit;
        rx::Driver<std::pair<QString, QString>> minAndMaxNums;
        rx::Driver<QString> currentMulti;
        rx::Driver<QStringList> multis;
        rx::Driver<std::pair<double, double>> cashDeposit;
        rx::Driver<std::pair<QString, QString>> payCashDeposit;
        rx::Observable<QString> pushDeposit;
        rx::Observable<BVTradeMarginWarning> pushMarginVC;
        rx::Observable<BVTradeConfigModel> orderPlaced;          // the answer, at once
        rx::Observable<BVTradeConfigModel> orderSuccessSubject;  // after the lists were reloaded
    };

    BVTradeDetailBottomViewModel();
    explicit BVTradeDetailBottomViewModel(Services services);
    ~BVTradeDetailBottomViewModel() override;

    BottomOutput transform(const BottomInput& input);
    bool isPlacingOneClickOrder() const;

    struct Private;

private:
    Private* d_func() const;
};

// (open positions, pending orders) of one instrument: the orders of its position groups and its
// pending orders.
std::pair<int, int> instrumentOrderCounts(const QList<BVPSPositionModel>& positions,
                                          const QList<BVPSPositionItemModel>& pending, const QString& futureId);

// A price text for an order request: the shortest plain decimal that reads back to the number,
// a whole number with ".0", never exponent form.
QString orderPriceText(double price);

// The price-alert count of an instrument record: an optional sign and digits, else 0.
qint64 alertCountFromText(const QString& text);
