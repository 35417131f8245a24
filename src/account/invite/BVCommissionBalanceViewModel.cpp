#include "account/invite/BVCommissionBalanceViewModel.h"

#include "account/invite/BVCommissionTransferService.h"
#include "foundation/models/account/BVUserModel.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"

BVCommissionBalanceViewModel::BVCommissionBalanceViewModel(std::shared_ptr<BVCommissionTransferService> transfer)
    : m_transfer(std::move(transfer)) {}

BVCommissionBalanceViewModel::~BVCommissionBalanceViewModel() = default;

void BVCommissionBalanceViewModel::setUser(rx::Observable<std::optional<BVUserModel>> user) { m_user = std::move(user); }

void BVCommissionBalanceViewModel::setRealNameSource(rx::Observable<QString> source) { m_realName = std::move(source); }

BVCommissionBalanceOutput BVCommissionBalanceViewModel::balanceOutput(const rx::Observable<QString>& recomMoney,
                                                                      const rx::Observable<rx::Unit>& withdrawTap,
                                                                      const rx::Observable<QString>& confirm) {
    rx::DisposeBag& bag = disposeBag();
    const rx::SchedulerPtr main = rx::SharingScheduler::current();
    const std::shared_ptr<BVCommissionTransferService> transfer = m_transfer;
    bag.insert(recomMoney.subscribe([transfer](const QString& money) {
        if (!money.isEmpty() || transfer->currentBalance().isEmpty()) transfer->setBalance(money);
    }));
    rx::BehaviorRelay<std::optional<QString>> realName{std::nullopt};
    const rx::Observable<QString> realNames =
        m_realName ? *m_realName : m_user.compactMap([](const std::optional<BVUserModel>& user) {
            return user ? std::optional<QString>(user->isRealName) : std::nullopt;
        });
    bag.insert(realNames.subscribe([realName](const QString& value) { realName.accept(value); }));
    rx::PublishSubject<QString> logIds;
    rx::PublishSubject<QString> callback;
    bag.insert(confirm.subscribe([transfer, logIds, callback](const QString& amount) {
        transfer->transfer(amount, [transfer, logIds, callback](const QString& logId) {
            callback.onNext(transfer->currentBalance());
            logIds.onNext(logId);
        });
    }));
    return {
        transfer->balance().observeOn(main),
        withdrawTap.compactMap([transfer, realName](const rx::Unit&) {
            const std::optional<QString> state = realName.value();
            return state ? std::optional<WithdrawRequest>(WithdrawRequest{transfer->currentBalance(), *state}) : std::nullopt;
        }),
        callback.asObservable(),
        logIds.asObservable().observeOn(main),
    };
}
