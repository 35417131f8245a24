#pragma once

#include "positions/services/BVPositionsServices.h"
#include "rx/Fwd.h"

#include <QList>
#include <QString>
#include <QStringList>

class ActivityIndicator;
class BVAPI;
class ErrorTracker;
struct BVPSPositionModel;

// The open positions of `demoMode`'s account and the bill, loaded together and published into the
// stores; the groups go on. `progress` tracks both requests; `errors` hears a failed position load.
rx::Observable<QList<BVPSPositionModel>> reloadPositionsAndBill(const BVPositionsServices& services, const QString& demoMode,
                                                                const ActivityIndicator* progress = nullptr,
                                                                const ErrorTracker* errors = nullptr);

// The pending orders of `account` and the bill (whose margin an order holds), loaded together and
// published into the stores.
rx::Observable<rx::Unit> reloadPendingOrdersAndBill(const BVPositionsServices& services, const QString& account);

// One close request and the reload of positions and bill after it. The request goes out once and is
// never sent again. The stream gives one value when the close is done: the server accepted it (also
// when the reload then fails: the store catches up on the next event or refresh), or its answer was
// lost and the reloaded positions no longer hold any of `ordersns`. A refused close ends without a
// value (the request manager shows why), and so does a lost answer whose orders are still open.
struct BVCloseChain {
    const BVPositionsServices* services = nullptr;
    const ActivityIndicator* progress = nullptr;  // the request and the reload
    const ErrorTracker* errors = nullptr;          // a failed position reload
    QString demoMode;                                  // the account the reload reads
    QStringList ordersns;                          // the orders the request closes
    bool announce = true;                          // "singleCloseComplete" after an accepted close

    rx::Observable<rx::Unit> run(const BVAPI& close) const;
};
