#pragma once

#include "account/withdraw/BVWithdrawalModels.h"
#include "base/model/BVBaseViewModel.h"
#include "rx/Rx.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class BVClock;
class BVRequestService;
class BVToastService;
struct BVBillInfo;
struct BVUserModel;
namespace sys {
class NotificationCenter;
}

// The withdraw funds screen: loads the user's withdrawal methods, chooses the account to pay out
// to (the user's default, else the first) and stores the choice as the default, holds withdrawals
// for 24 hours after an account or password change (evaluated again when the hold ends), follows
// the amount to the received amount and the next button, and sends one withdrawal per
// confirmation: taps while one runs are ignored and a withdrawal is never sent again on its own.
// Success follows the accepted request; the bill reloaded after it is stored when it comes. An
// answer that never came says so, empties the amount and keeps the button off until bill and
// methods have loaded again.
class BVWithdrawFundsViewModel : public BVBaseViewModel {
public:
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        std::shared_ptr<BVToastService> toast;
        std::shared_ptr<BVClock> clock;
        rx::SchedulerPtr mainScheduler;  // the hold's end
        rx::Observable<std::optional<BVUserModel>> user;
        std::function<void(const BVUserModel&)> storeUser;
        rx::Observable<std::optional<BVBillInfo>> bill;
        std::function<void(const BVBillInfo&)> storeBill;
        sys::NotificationCenter* notifications = nullptr;  // the changes of the methods list
        static Services live();
    };
    struct WithdrawFundsInput {
        rx::Observable<rx::Unit> getData;
        rx::Observable<BVWithdrawalUserWallets> selectCallIndex;
        rx::Observable<rx::Unit> addMethod;
        rx::Observable<rx::Unit> changeMethod;
        rx::Observable<QString> amount;
        rx::Observable<rx::Unit> submitTrigger;
    };
    struct WithdrawFundsOutput {
        rx::Driver<QString> warningMessage;  // empty without a hold or without accounts
        rx::Driver<bool> allowWithdraw;
        rx::Driver<bool> hasMethod;
        rx::Driver<std::optional<BVWithdrawalUserWallets>> nowMethod;
        rx::Driver<QList<BVWithdrawalManagerModel>> pushMethods;
        rx::Driver<bool> buttonEnable;
        rx::Driver<QString> currencySymbol;
        rx::Driver<QString> receiveMoney;
        rx::Driver<std::pair<QString, QString>> rateValue;  // rate, currency code
        rx::Driver<bool> below;
        rx::Driver<QString> userAmount;
        rx::Driver<rx::Unit> submitSuccess;
        rx::Driver<rx::Unit> clearAmount;  // a withdrawal's answer was lost: its amount leaves the field
    };

    BVWithdrawFundsViewModel();
    explicit BVWithdrawFundsViewModel(Services services);
    ~BVWithdrawFundsViewModel() override;

    WithdrawFundsOutput transform(const WithdrawFundsInput& input);

    // The text shown when a withdrawal's answer was lost.
    static QString unconfirmedText();

private:
    struct Private;
    Private* d_func() const;
};
