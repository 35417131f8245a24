#pragma once

#include "account/invite/BVCommissionBalanceViewModel.h"
#include "account/invite/BVInviteRewardsModel.h"
#include "rx/Rx.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class BVRequestService;

// The invited members of the three levels (loaded together, all three or none), their tab titles
// with the counts, and the commission transfer through the invite page's service.
class BVMembersListViewModel : public BVCommissionBalanceViewModel {
public:
    struct MembersListInput {
        rx::Observable<QString> recomMoney;
        rx::Observable<rx::Unit> withdrawTrigger;
        rx::Observable<QString> withDrawConfirm;
    };
    struct MembersListOutput : BVCommissionBalanceOutput {
        rx::Observable<QStringList> titleData;
        rx::Observable<QList<QList<BVMembersListModel>>> list;
    };

    // With the app's services and the store's user (made where the folder's screens are registered).
    BVMembersListViewModel();
    BVMembersListViewModel(std::shared_ptr<BVRequestService> requests, std::shared_ptr<BVCommissionTransferService> transfer);
    ~BVMembersListViewModel() override;

    MembersListOutput transform(const MembersListInput& input);
    // A level's tab: its name, an empty line, the count and "人".
    static QString levelTitle(int level, int count);

private:
    std::shared_ptr<BVRequestService> m_requests;
};
