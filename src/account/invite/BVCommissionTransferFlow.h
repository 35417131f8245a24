#pragma once

#include "rx/Fwd.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class BVCommissionBalanceViewModel;
class BVCommissionTransferService;
class BVRewardsInfoView;
struct BVCommissionBalanceOutput;
struct BVUserModel;
namespace kit {
class View;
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

// A header with the earnings card of `user` (`info` receives it) at its bottom, 14 from the sides,
// 72 high.
kit::View* makeInfoHeader(BVRewardsInfoView** info, const rx::Observable<std::optional<BVUserModel>>& user);
// Binds a balance screen's card and transfers: the card shows the balance and its button asks for
// a transfer (offered as above, the confirmed amount going to `confirm`); the balance after a
// transfer goes to `callback` and the transfer's detail opens; the HUD shows while the view model
// or the transfer service works.
void bindBalance(kit::ViewController* screen, BVRewardsInfoView* info, BVCommissionBalanceViewModel& viewModel,
                 const BVCommissionBalanceOutput& output, const rx::PublishSubject<QString>& callback,
                 const rx::PublishSubject<QString>& confirm);

} // namespace BVCommissionTransferFlow
