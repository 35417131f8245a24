#pragma once

#include "base/model/BVBaseViewModel.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/models/trade/BVTradeInfoModel.h"
#include "positions/services/BVPositionsServices.h"

#include <QString>
#include <memory>
#include <optional>
#include <utility>

// The change of an open order's take-profit and stop-loss: the order's figures, the live closing
// price and profit from its quotes, proposals when a level is switched on, the checks against the
// current and the open price, and the save. One save runs at a time; taps meanwhile are ignored.
class BVPSPositionsEditViewModel : public BVBaseViewModel {
public:
    struct PositionsEditInput {
        rx::Observable<BVPSPositionItemModel> positionModel;
        rx::Observable<BVTradeInfoModel> tradeInfoModel;
        rx::Observable<bool> stopProfitIsOn;
        rx::Observable<rx::Unit> takeProfitOnSubject;
        rx::Observable<QString> stopProfitPrice;
        rx::Observable<bool> stopLossIsOn;
        rx::Observable<rx::Unit> stopLossOnSubject;
        rx::Observable<QString> stopLossPrice;
        rx::Observable<rx::Unit> saveTrigger;
    };
    // Main thread; all but `positionDeliveredSubject` replay their latest value.
    struct PositionsEditOutput {
        rx::Observable<BVPSPositionItemModel> updatePositionModel;
        rx::Observable<int> orderType;
        rx::Observable<BVTradeInfoModel> detailModel;
        rx::Observable<QString> lotSize;
        rx::Observable<QString> openPrice;
        rx::Observable<QString> defaultStopProfitPrice;
        rx::Observable<bool> stopProfitDefaultIsOpen;
        rx::Observable<QString> defaultStoplossPrice;
        rx::Observable<bool> stopLossDefaultIsOpen;
        rx::Observable<std::pair<QString, QString>> setSuccess;  // (take-profit, stop-loss) as saved
        rx::Observable<QString> positionDeliveredSubject;         // the order number, closed meanwhile
        rx::Observable<QString> currentPrice;
        rx::Observable<double> profitLoss;
    };

    explicit BVPSPositionsEditViewModel(BVPositionsServices services = BVPositionsServices::live());
    ~BVPSPositionsEditViewModel() override;

    PositionsEditOutput transform(const PositionsEditInput& input);

    struct Private;

private:
    BVPositionsServices m_services;
    Private* d_func() const;
};

// The checks of a new level, as the toast that refuses it (nothing when it passes). `orderType` 1 is
// a buy; prices are texts as shown, read leniently (0 when unreadable).
std::optional<QString> takeProfitRefusal(int orderType, const QString& price, const QString& current, const QString& open,
                                         const BVTradeInfoModel& info);
std::optional<QString> stopLossRefusal(int orderType, const QString& price, const QString& current, const QString& open,
                                       const BVTradeInfoModel& info);

// The level proposed when a block is switched on: the existing one, else half a percent beyond the
// better of the open and current price (take-profit) or beyond the open price (stop-loss).
QString proposedTakeProfit(const QString& existing, int orderType, const QString& open, const QString& current, int digits);
QString stopLossDefaultPrice(const QString& existing, int orderType, const QString& open, int digits);

// The order's open price in the shortest decimal form that reads back the same, at least one
// fraction digit ("2650.0").
QString shortestPriceText(double price);
// The entered text while its switch is on, else "".
QString effectiveTriggerPrice(const QString& text, bool on);
