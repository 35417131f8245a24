#pragma once

#include "shared/order/BVTradeConfigModel.h"

#include "rx/Error.h"
#include "rx/Fwd.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class BVAPI;
class BVRequestService;
class BVToastService;
struct BVBillInfo;
struct BVPSPositionItemModel;
struct BVPSPositionModel;
namespace sys {
class JSON;
}

// Puts positions, pending orders and the bill into the app-wide store, in this order.
void storeTradeData(const QList<BVPSPositionModel>& positions, const QList<BVPSPositionItemModel>& pending,
                    const BVBillInfo& bill);

// A leverage picked for an instrument, remembered under "Config" followed by the quote code.
void saveSelectedMulti(const QString& pick, const QString& quoteCode);

// The one way an order leaves the app. `tradeOrder` goes out once and is never sent again; after
// an answer, or when the answer was lost after the request had gone (a time-out, a connection
// lost), the positions, pending orders and bill of the account are reloaded into the store. The
// path belongs to the app, not to a screen: an order whose screen has gone still reaches the
// store. Main thread.
class BVTradeOrderPath {
public:
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        std::function<void(const QList<BVPSPositionModel>&, const QList<BVPSPositionItemModel>&, const BVBillInfo&)> store;
        // The unknown outcome's notice over everything: held from the lost answer until the
        // reloaded lists have decided, then shown for its reading time.
        std::shared_ptr<BVToastService> toast;
        static Services live();
    };

    enum class Outcome {
        placed,    // the server answered with the order
        refused,   // an answer with a failure, or no request reached the server: nothing happened
        unknown,   // sent, but the answer was lost: the lists show what became of it
    };

    struct Steps {
        // The answer, at once, before the reload.
        std::function<void(const BVTradeConfigModel& order)> placed;
        // The end: after the reload that follows a placed or unknown order, with whether all
        // three lists came (a placed order stands also when they did not), or at once for a
        // refusal (nothing reloaded).
        std::function<void(Outcome outcome, const std::optional<BVTradeConfigModel>& order, bool reloaded)> finished;
    };

    static BVTradeOrderPath& shared();
    explicit BVTradeOrderPath(Services services);

    // Sends the order for the account `moni` ("0" real, "1" demo).
    void place(const BVAPI& order, const QString& demoMode, Steps steps);
    // Reloads the account's positions, pending orders and bill into the store; `done` tells
    // whether all three came.
    void reload(const QString& demoMode, std::function<void(bool complete)> done);

    // Whether a failure of the order request leaves its outcome unknown (sent, answer lost).
    static bool outcomeUnknown(const rx::Error& error);

private:
    Services m_services;
};
