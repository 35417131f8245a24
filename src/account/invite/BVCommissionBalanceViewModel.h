#pragma once

#include "base/model/BVBaseViewModel.h"
#include "rx/Rx.h"

#include <QString>
#include <memory>
#include <optional>

class BVCommissionTransferService;
struct BVUserModel;

// A tap on the transfer button: the balance to offer and the user's identity state.
struct BVCommissionWithdrawRequest {
    QString balance;
    QString isRealName;
};

// What a screen showing the invite page's commission balance binds: the balance (the one handed
// over, then each transfer's), the transfer a tap asks for, the balance after a transfer made
// here, and the record id of that transfer (its detail opens).
struct BVCommissionBalanceOutput {
    rx::Observable<QString> recomMoney;
    rx::Observable<BVCommissionWithdrawRequest> withdrawAction;
    rx::Observable<QString> callbackMoney;
    rx::Observable<QString> pushFundsDetail;
};

// The view model of a screen the invite page opens with its balance (the members list, the rebates
// page): the balance and transfers through the service the invite page shares, and the identity
// check before the transfer dialog (until a user is known, taps on the transfer button do
// nothing).
class BVCommissionBalanceViewModel : public BVBaseViewModel {
public:
    using WithdrawRequest = BVCommissionWithdrawRequest;

    ~BVCommissionBalanceViewModel() override;
    const std::shared_ptr<BVCommissionTransferService>& transferService() const { return m_transfer; }
    void setTransferService(std::shared_ptr<BVCommissionTransferService> transfer) { m_transfer = std::move(transfer); }
    // The signed-in user (the card's avatar; the identity state by default). None until set: the
    // screens' default view models get the store's.
    void setUser(rx::Observable<std::optional<BVUserModel>> user);
    const rx::Observable<std::optional<BVUserModel>>& user() const { return m_user; }
    // The identity state read on a tap, in place of the user's.
    void setRealNameSource(rx::Observable<QString> source);

protected:
    explicit BVCommissionBalanceViewModel(std::shared_ptr<BVCommissionTransferService> transfer);
    // `recomMoney` is the balance handed over ("" keeps the service's), `withdrawTap` the transfer
    // button, `confirm` the amount the transfer dialog confirmed.
    BVCommissionBalanceOutput balanceOutput(const rx::Observable<QString>& recomMoney, const rx::Observable<rx::Unit>& withdrawTap,
                                            const rx::Observable<QString>& confirm);

private:
    std::shared_ptr<BVCommissionTransferService> m_transfer;
    rx::Observable<std::optional<BVUserModel>> m_user;
    std::optional<rx::Observable<QString>> m_realName;
};
