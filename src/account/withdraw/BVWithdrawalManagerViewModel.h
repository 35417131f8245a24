#pragma once

#include "account/withdraw/BVWithdrawalModels.h"
#include "base/model/BVBaseViewModel.h"
#include "rx/Rx.h"

#include <functional>
#include <memory>
#include <optional>

class BVRequestService;
struct BVUserModel;
namespace sys {
class NotificationCenter;
}

// The withdrawal methods screen: the list its opener hands in, replaced by every
// "updateWithdrawalMethod" and by each pull-down fetch (which it posts first), and the account to
// highlight for it: the user's default, else the first.
class BVWithdrawalManagerViewModel : public BVBaseViewModel {
public:
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        rx::Observable<std::optional<BVUserModel>> user;
        sys::NotificationCenter* notifications = nullptr;  // the changes of the methods list
        static Services live();
    };
    struct ManagerInput {
        rx::Observable<QList<BVWithdrawalManagerModel>> methodList;
    };
    struct ManagerOutput {
        rx::Driver<BVWithdrawalUserWallets> selectWallet;
        rx::Driver<QList<BVWithdrawalManagerModel>> list;
    };

    BVWithdrawalManagerViewModel();
    explicit BVWithdrawalManagerViewModel(Services services);
    ~BVWithdrawalManagerViewModel() override;

    ManagerOutput transform(const ManagerInput& input);
    // The user feed it was handed (the screen checks the bound contacts before an add).
    const rx::Observable<std::optional<BVUserModel>>& user() const;

private:
    struct Private;
    Private* d_func() const;
};
