#include "account/invite/BVCommissionTransferService.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "account/invite/BVInviteRewardsModel.h"
#include "base/alert/BVToastService.h"
#include "foundation/formatting/NumberText.h"
#include "network/BVNetworkError.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

BVInviteWithdrawalModel::BVInviteWithdrawalModel(const sys::JSON& json)
    : recomMoney(json["recom_money"].stringValue()), logId(json["log_id"].stringValue()) {}

struct BVCommissionTransferService::Private : std::enable_shared_from_this<Private> {
    Services services;
    rx::BehaviorRelay<QString> balance{QString()};
    rx::BehaviorRelay<bool> busy{false};
    rx::PublishSubject<rx::Unit> recordsChanged;
    rx::DisposeBag transfers;
    rx::DisposeBag reloads;
    bool noticeHeld = false;

    rx::SchedulerPtr scheduler() const { return services.mainScheduler ? services.mainScheduler : rx::SharingScheduler::current(); }
    void reload();
};

BVCommissionTransferService::BVCommissionTransferService(Services services) : d(std::make_shared<Private>()) {
    d->services = std::move(services);
}

BVCommissionTransferService::~BVCommissionTransferService() = default;

std::shared_ptr<BVCommissionTransferService> BVCommissionTransferService::make() {
    return std::make_shared<BVCommissionTransferService>(Services{BVRequestService::app(), BVToastService::app(), nullptr});
}

rx::Observable<QString> BVCommissionTransferService::balance() const { return d->balance.asObservable(); }
QString BVCommissionTransferService::currentBalance() const { return d->balance.value(); }
void BVCommissionTransferService::setBalance(const QString& balance) { d->balance.accept(balance); }
rx::Observable<bool> BVCommissionTransferService::busy() const { return d->busy.asObservable(); }
bool BVCommissionTransferService::isBusy() const { return d->busy.value(); }
rx::Observable<rx::Unit> BVCommissionTransferService::recordsChanged() const { return d->recordsChanged.asObservable(); }

QString BVCommissionTransferService::unconfirmedText() { return sys::localized(QStringLiteral("划转结果未确认，请查看划转明细")); }

bool BVCommissionTransferService::withinBalance(const QString& amount, const QString& balance) {
    return parsedDouble(amount).value_or(0) <= parsedDouble(balance).value_or(0);
}

void BVCommissionTransferService::Private::reload() {
    std::weak_ptr<Private> weak = weak_from_this();
    reloads = rx::DisposeBag();
    const auto settle = [weak] {
        const auto p = weak.lock();
        if (!p || !p->noticeHeld) return;
        p->noticeHeld = false;
        if (p->services.toast) p->services.toast->release(unconfirmedText());
    };
    reloads.insert(services.requests->requestJSON(BVEndpoint::inviteReward()).asObservable().subscribe(
        [weak, settle](const sys::JSON& json) {
            const auto p = weak.lock();
            if (!p) return;
            const QString balance = BVInviteRewardsModel(json).recomMoney;
            if (!balance.isEmpty()) p->balance.accept(balance);
            settle();
        },
        [settle](const rx::Error&) { settle(); }));
}

BVCommissionTransferService::Outcome BVCommissionTransferService::transfer(const QString& amount,
                                                                          std::function<void(const QString& logId)> opened) {
    if (d->busy.value()) return Outcome::Ignored;
    if (!withinBalance(amount, d->balance.value())) {
        if (d->services.toast) d->services.toast->show(BVToastService::Failure, sys::localized(QStringLiteral("提现金额不能大于佣金余额")));
        return Outcome::Refused;
    }
    d->busy.accept(true);
    std::weak_ptr<Private> weak = d;
    d->transfers.insert(
        d->services.requests->requestJSON(BVEndpoint::withdrawCommission(canonicalDecimalString(amount)))
            .asObservable()
            .subscribe(
                [weak, opened](const sys::JSON& json) {
                    const auto p = weak.lock();
                    if (!p) return;
                    p->busy.accept(false);
                    const BVInviteWithdrawalModel answer(json);
                    if (answer.recomMoney.isEmpty()) p->reload();
                    else p->balance.accept(answer.recomMoney);
                    p->recordsChanged.onNext(rx::Unit());
                    if (!answer.logId.isEmpty() && opened) opened(answer.logId);
                    const std::shared_ptr<BVToastService> toast = p->services.toast;
                    p->transfers.insert(rx::timer(std::chrono::milliseconds(100), p->scheduler()).subscribe([toast](int) {
                        if (toast) toast->show(BVToastService::Success, sys::localized(QStringLiteral("划转成功")));
                    }));
                },
                [weak](const rx::Error& error) {
                    const auto p = weak.lock();
                    if (!p) return;
                    p->busy.accept(false);
                    if (!BVNetworkError::answerLost(error)) return;
                    // The transfer may have gone through: the balance and the records say.
                    p->noticeHeld = true;
                    if (p->services.toast) p->services.toast->hold(BVToastService::Failure, unconfirmedText());
                    p->reload();
                    p->recordsChanged.onNext(rx::Unit());
                }));
    return Outcome::Sent;
}
