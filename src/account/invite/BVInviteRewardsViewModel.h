#pragma once

#include "account/invite/BVCommissionBalanceViewModel.h"
#include "account/invite/BVInviteRewardsModel.h"
#include "base/model/BVBaseViewModel.h"
#include "rx/Rx.h"

#include <QString>
#include <memory>
#include <optional>

class BVCommissionTransferService;
class BVRequestService;

// The invite page: its record with the two rule articles (loaded together when the page binds and
// again on each reload; all three or nothing), the commission balance (held by the transfer
// service, which the screens opened from the page share), and the page's taps turned into what
// to open. A confirmed amount goes to the transfer service.
class BVInviteRewardsViewModel : public BVBaseViewModel {
public:
    struct RulesTexts {
        QString title;
        QString content;
        QString moreTitle;
        QString moreContent;
    };
    using WithdrawRequest = BVCommissionWithdrawRequest;
    struct InviteRewardsInput {
        rx::Observable<rx::Unit> rightTrigger;
        rx::Observable<rx::Unit> withdrawTrigger;
        rx::Observable<QString> withDrawConfirm;
        rx::Observable<rx::Unit> peopleTapSubject;
        rx::Observable<rx::Unit> detailTapSubject;
        rx::Observable<QString> peopleCallbackMoney;
    };
    struct InviteRewardsOutput {
        rx::Observable<BVInviteRewardsModel> rewardModel;
        rx::Observable<QString> recomMoney;  // "" first
        rx::Observable<QList<BVInviteRewardsUser>> rankUser;
        rx::Observable<QList<BVInviteRewardsUser>> advertUser;
        rx::Observable<RulesTexts> rightAction;
        rx::Observable<WithdrawRequest> withdrawAction;
        rx::Observable<QString> pushPeopleDetailVC;
        rx::Observable<QString> pushDetailVC;
        rx::Observable<QString> pushFundsDetail;  // a transfer's log id
    };

    // With the app's services and the store's user (made where the folder's screens are registered).
    BVInviteRewardsViewModel();
    BVInviteRewardsViewModel(std::shared_ptr<BVRequestService> requests, std::shared_ptr<BVCommissionTransferService> transfer);
    ~BVInviteRewardsViewModel() override;

    const std::shared_ptr<BVCommissionTransferService>& transferService() const { return m_transfer; }
    // The signed-in user (the card's avatar; the verification state by default). None until set:
    // the page's default view model gets the store's.
    void setUser(rx::Observable<std::optional<BVUserModel>> user);
    const rx::Observable<std::optional<BVUserModel>>& user() const { return m_user; }
    // The user's verification state ("1" verified), in place of the user's.
    void setRealNameSource(rx::Observable<QString> source);

    InviteRewardsOutput transform(const InviteRewardsInput& input);

private:
    std::shared_ptr<BVRequestService> m_requests;
    std::shared_ptr<BVCommissionTransferService> m_transfer;
    rx::Observable<std::optional<BVUserModel>> m_user;
    std::optional<rx::Observable<QString>> m_realName;
};
