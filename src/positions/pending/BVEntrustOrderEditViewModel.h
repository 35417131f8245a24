#pragma once

#include "base/model/BVBaseViewModel.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/models/trade/BVTradeInfoModel.h"
#include "foundation/rules/BVTradeMarginWarning.h"
#include "positions/services/BVPositionsServices.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

// The change sent for a pending order, and handed back once it was saved.
struct BVEntrustOrderEditModel {
    QString orderId;
    QString price;       // canonical
    QString nums;
    QString multi;
    QString stopLoss;    // canonical, "" when off
    QString stopProfit;  // canonical, "" when off
    QString demoMode;
    friend bool operator==(const BVEntrustOrderEditModel&, const BVEntrustOrderEditModel&) = default;
};

// The change screen of a pending order: seeds the price (within half and twice the side price the
// record carries), lots, leverage and levels from the order, keeps margin and total current, shows
// the live side price and hears when the order fills. A save runs the take-profit, stop-loss,
// funds and margin-level checks of the order form, then sends the change and reloads the pending
// orders. One update at a time: saves while one runs or while the margin warning waits are ignored.
class BVEntrustOrderEditViewModel : public BVBaseViewModel {
public:
    struct PositionsEditInput {
        BVPSPositionItemModel positionModel;
        BVTradeInfoModel tradeInfoModel;
        BVTradeMarginLevelModel marginLevelModel;
        rx::Observable<QString> entrustPriceInput;
        rx::Observable<QString> lotSize;
        rx::Observable<bool> stopProfitIsOn;
        rx::Observable<QString> stopProfitPrice;
        rx::Observable<rx::Unit> takeProfitOnSubject;
        rx::Observable<bool> stopLossIsOn;
        rx::Observable<QString> stopLossPrice;
        rx::Observable<rx::Unit> stopLossOnSubject;
        rx::Observable<rx::Unit> saveTrigger;
        rx::Observable<QString> selectMulti;
    };
    struct PositionsEditOutput {
        int orderType = 1;
        int priceDigits = 2;
        QString defaultEntrustValue;
        QString minEntrustPrice;
        QString maxEntrustPrice;
        QString unitPrice;
        QString defaultNumsValue;
        QStringList buyNums;
        QString lotSizeUnit;
        QString unitNum;
        std::pair<QString, QString> minAndMaxNums;
        QString defaultMulti;
        QStringList multis;
        QString couponValue;
        bool stopProfitIsOpen = false;
        bool stopLossIsOpen = false;
        rx::Observable<QString> currentOrderPrice;
        rx::Observable<double> cashDeposit;
        rx::Observable<QString> payDeposit;
        rx::Observable<QString> totalAmount;
        rx::Observable<QString> lotSize;
        rx::Observable<QString> defaultStopProfitPrice;
        rx::Observable<QString> defaultStopLossPrice;
        rx::Observable<QString> newPrice;
        rx::Observable<BVEntrustOrderEditModel> setSuccess;
        rx::Observable<QString> entrustDeliveredSubject;
        rx::Observable<QString> pushDeposit;
        rx::Observable<BVTradeMarginWarning> pushMarginVC;
        rx::Observable<QString> toast;
    };

    explicit BVEntrustOrderEditViewModel(BVPositionsServices services = BVPositionsServices::live());
    ~BVEntrustOrderEditViewModel() override;

    PositionsEditOutput transform(const PositionsEditInput& input);
    // Whether a save runs now (margin warning or requests).
    bool isSaving() const;

    struct Private;

private:
    Private* d_func() const;
};
