#pragma once

#include "base/model/BVBaseViewModel.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/models/trade/BVTradeInfoModel.h"
#include "rx/Fwd.h"
#include "rx/Rx.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class BVFundsStore;
class BVPositionsStore;
class BVQuoteFeed;
class BVRequestService;
class BVToastService;
struct BVMarketSocketModel;

// One instrument's pending orders: the store's orders of its quote code with the live bid and
// ask stamped on them; edit loads what the edit screen needs, cancel withdraws an order and
// reloads the account's pending orders. Taps name their order by id; one edit and one cancel run
// at a time, later taps are ignored while one runs.
class BVTradeNumberPendingViewModel : public BVBaseViewModel {
public:
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        BVPositionsStore* positions = nullptr;
        BVFundsStore* funds = nullptr;  // the money summary a cancellation reloads
        std::shared_ptr<BVQuoteFeed> quoteFeed;
        rx::SchedulerPtr mainScheduler;  // where quotes are applied
        std::function<void()> closeCompleted;        // "singleCloseComplete"
        // Holds the notice of a cancellation whose answer was lost until the reloaded list decides.
        std::shared_ptr<BVToastService> toast;
        static Services live();
    };
    struct EditContext {
        BVPSPositionItemModel order;
        BVTradeInfoModel info;
        BVTradeMarginLevelModel levels;
    };
    struct Input {
        rx::Observable<QString> quoteCode;
        rx::Observable<QString> editTrigger;    // order id
        rx::Observable<QString> deleteTrigger;  // order id, after the user confirmed
    };
    struct Output {
        rx::Driver<QList<BVPSPositionItemModel>> list;
        rx::Observable<EditContext> pushEdit;
    };

    BVTradeNumberPendingViewModel();
    explicit BVTradeNumberPendingViewModel(Services services);
    ~BVTradeNumberPendingViewModel() override;

    Output transform(const Input& input);

    struct Private;

private:
    Private* d_func() const;
};

// The orders of one quote code, in store order.
QList<BVPSPositionItemModel> pendingOrdersForSymbol(const QList<BVPSPositionItemModel>& orders, const QString& symbol);
// The quote's bid and ask on every order; nothing else changes.
QList<BVPSPositionItemModel> applyQuote(const BVMarketSocketModel& quote, QList<BVPSPositionItemModel> orders);
