#pragma once

#include "base/model/BVBaseViewModel.h"
#include "foundation/rules/BVTradeMarginWarning.h"
#include "rx/Rx.h"
#include "shared/order/BVTradeConfigModel.h"
#include "trade/order/BVOrderServices.h"
#include "trade/strategies/ai/BVAIStrategyModel.h"

#include <functional>
#include <memory>
#include <optional>

class BVQuoteFeed;
class BVRequestService;
class BVToastService;
struct FundsPanelModel;

// The running strategy's detail: loads the strategy and its instrument's order data, prices the
// order live from the instrument's quotes (which it subscribes while it lives), and places an
// order that follows the strategy: its direction, optionally its take-profit and stop-loss, at
// the market or pending at its entry price. One order per confirmation: taps while an attempt runs
// are ignored. After an accepted order the positions, pending orders and bill of the store are
// refreshed, also when the screen has gone by then.
class BVAIStrategyNowDetailViewModel : public BVBaseViewModel {
public:
    using MarginWarning = BVTradeMarginWarning;
    struct Services : BVOrderServices {
        rx::Observable<std::optional<FundsPanelModel>> fundsPanels;
        // Writes positions, pending orders and bill into the app-wide store; then calls `done` (when
        // given), whether they came or not.
        std::function<void(const QString& demoMode, std::function<void()> done)> refreshStore;
        // Holds the notice of an order whose answer was lost until the refreshed lists decide.
        std::shared_ptr<BVToastService> toast;
        static Services live();
    };
    struct FAQDetailInput {
        QString id;
        rx::Observable<rx::Unit> getData;
        rx::Observable<QString> lotSize;
        rx::Observable<QString> selectMulti;
        rx::Observable<bool> takeProfitIsOn;
        rx::Observable<bool> stopLossIsOn;
        rx::Observable<bool> pendedIsOn;
        rx::Observable<rx::Unit> confirmTrigger;
    };
    struct FAQDetailOutput {
        rx::Driver<BVAIStrategyModel> model;
        rx::Driver<QString> buttonTitle;
        rx::Driver<QString> lotSizeUnit;
        rx::Driver<std::pair<QString, QString>> minAndMaxNums;
        rx::Driver<QString> currentMulti;
        rx::Driver<QStringList> multis;
        rx::Driver<double> cashDeposit;
        rx::Driver<QString> payDeposit;
        rx::Driver<double> availableDeposit;
        rx::Driver<bool> takeProfitIsOn;
        rx::Driver<bool> takeProfitIsValid;
        rx::Driver<bool> stopLossIsOn;
        rx::Driver<bool> stopLossIsValid;
        rx::Driver<double> takeProfitExpectValue;
        rx::Driver<double> stopLossExpectValue;
        rx::Driver<bool> pendedIsOn;
        rx::Driver<bool> pendedIsLocked;
        rx::Observable<QString> pushDeposit;
        rx::Observable<MarginWarning> pushMarginVC;
        rx::Observable<BVTradeConfigModel> orderSuccessSubject;
    };

    BVAIStrategyNowDetailViewModel();
    explicit BVAIStrategyNowDetailViewModel(Services services);
    ~BVAIStrategyNowDetailViewModel() override;

    FAQDetailOutput transform(const FAQDetailInput& input);
    // The order price as it stands now (canonical); for the bench and the tests.
    QString orderPrice() const;

private:
    struct Private;
    Private* d_func() const;
};
