#pragma once

#include "rx/Fwd.h"

#include <QString>
#include <functional>
#include <memory>

class BVCommissionTransferService;
namespace kit {
class ViewController;
}

// A screen the invite page opens with its commission balance (the members list, the rebates
// page): it shares the page's transfer service and reports a new balance back.
class BVCommissionBalanceScreen {
public:
    virtual ~BVCommissionBalanceScreen() = default;
    // Read once, when the screen binds.
    virtual void setMoney(const QString& money) = 0;
    virtual void setTransferService(std::shared_ptr<BVCommissionTransferService> service) = 0;
    virtual rx::Observable<QString> callbackMoney() const = 0;
};

// The steps of a transfer that the three screens offering one share.
namespace BVCommissionTransferFlow {

// A verified user ("1") gets the transfer dialog for the balance, whose confirmed amount goes to
// `confirm`; anyone else the identity prompt, which continues to the identity form ("3") or the
// verification status.
void offer(kit::ViewController* screen, const QString& balance, const QString& isRealName, std::function<void(const QString&)> confirm);
// The detail route of a transfer record, its id percent-encoded.
QString detailRoute(const QString& logId);
// Opens a transfer's detail from the screen's navigation.
void openDetail(kit::ViewController* screen, const QString& logId);

} // namespace BVCommissionTransferFlow
