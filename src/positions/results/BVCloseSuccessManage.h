#pragma once

#include "rx/BehaviorRelay.h"
#include "rx/DisposeBag.h"
#include "rx/Observable.h"
#include "rx/PublishSubject.h"
#include "rx/Scheduler.h"
#include "rx/Unit.h"
#include "socket/UserEventRecords.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <chrono>
#include <functional>

struct BVTradeCloseNotice;

// One product line of the close-all summary.
struct BVCloseSummaryItem {
    QString lotsText;
    QString unit;
    QString profitText;
    QString productName;
    friend bool operator==(const BVCloseSummaryItem&, const BVCloseSummaryItem&) = default;
};

// Turns the user stream's "trade" events into close results: one card with sound for a single
// close, one card with the sums of a group close, one summary per product for a close-all. The
// closers say what they wait for before they send their request. A wait that does not complete
// ends after `waitLimit` with what came (nothing shown when nothing came).
class BVCloseSuccessManage {
public:
    struct Presenter {
        std::function<void(const BVTradeCloseNotice&)> showCloseNotice;             // with its sound
        std::function<void(const QList<BVCloseSummaryItem>&)> showCloseAllSuccess; // with its sound
        std::function<void(double profit)> ratingPrompt;
        std::function<void()> closeCompleted;  // "singleCloseComplete" on the app's event bus
    };
    struct Services {
        rx::Observable<BVMarketSocketTradeModel> trades;
        rx::SchedulerPtr mainScheduler;  // the wait limits
        Presenter presenter;
        std::chrono::milliseconds waitLimit{20000};
        // The shared user stream's trades, the main thread, the app's cards, sounds and prompt.
        static Services live();
    };

    // Listens to the shared user stream, and tells it which close results it shows itself.
    static BVCloseSuccessManage& shared();
    explicit BVCloseSuccessManage(Services services);
    ~BVCloseSuccessManage();

    QString ordersn() const { return m_ordersn; }
    QStringList ordersnGroup() const { return m_ordersnGroup; }
    // The latest single close replaces an earlier one.
    void waitForOrder(const QString& ordersn);
    // The latest group close replaces an earlier one.
    void waitForGroup(const QStringList& ordersns);

    // Close-all: events are gathered from the request on; the answer names the orders closed. A
    // failed request or an answer without numbers ends the close-all at once.
    void beginCloseAll();
    void closeAllAnswered(const QSet<QString>& ordersns);
    void closeAllFailed();

    // Whether a result for this order is shown here (the stream then shows no card of its own).
    bool awaits(const QString& ordersn) const;

    rx::BehaviorRelay<bool> isExecutingOneKeyClose{false};
    rx::BehaviorRelay<QList<BVMarketSocketTradeModel>> allTradeModel{{}};
    rx::BehaviorRelay<QSet<QString>> allOrdersn{{}};
    rx::PublishSubject<rx::Unit> allOver;  // once per finished close-all, summary or not

private:
    void handle(const BVMarketSocketTradeModel& trade);
    void finishGroup();
    void finishCloseAll();
    void resetCloseAll();

    Services m_services;
    QString m_ordersn;
    QStringList m_ordersnGroup;
    QList<BVMarketSocketTradeModel> m_groupTrades;
    rx::Disposable m_groupLimit;
    rx::Disposable m_closeAllLimit;
    rx::DisposeBag m_bag;
};

// The summary lines of close-all events, one per product in order of first appearance.
QList<BVCloseSummaryItem> closeSummaryItems(const QList<BVMarketSocketTradeModel>& trades);
