#include "account/invite/BVCommissionTransferService.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "account/invite/BVInviteRewardsModel.h"
#include "base/alert/BVToastService.h"
#include "foundation/formatting/NumberText.h"
#include "network/BVNetworkError.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "sys/Localization.h"


namespace {

// A transfer asked for: its amount as sent, and who learns of its record.
struct CommissionTransferAsk {
    QString amount;
    std::function<void(const QString& logId)> opened;
};

// How a transfer ended: with its answer, or without (refused, or `lost` when it may have gone through).
struct CommissionTransferEnd {
    CommissionTransferAsk ask;
    std::optional<BVInviteWithdrawalModel> answer;
    bool lost = false;
};

} // namespace

// The chains in `bag` hold the relays, not this Private: they end with it, and an answer after that
// reaches no one.
struct BVCommissionTransferService::Private {
    Services services;
    rx::BehaviorRelay<QString> balance{QString()};
    rx::BehaviorRelay<bool> busy{false};
    rx::PublishSubject<rx::Unit> recordsChanged;
    rx::PublishRelay<CommissionTransferAsk> asks;
    rx::PublishRelay<rx::Unit> reloads;
    rx::DisposeBag bag;

    void bindChains();
};

BVCommissionTransferService::BVCommissionTransferService(Services services) : d(std::make_shared<Private>()) {
    d->services = std::move(services);
    d->bindChains();
}

BVCommissionTransferService::~BVCommissionTransferService() = default;

void BVCommissionTransferService::Private::bindChains() {
    const auto requests = services.requests;
    const auto toast = services.toast;
    const auto held = balance;
    const auto running = busy;
    const auto changed = recordsChanged;
    const auto reload = reloads;

    // The invite page's record again for its balance: a newer reload abandons the running one; one
    // that fails, or comes back without a balance, keeps the one held.
    const auto reloaded = reloads.asObservable()
                              .flatMapLatest([requests](const rx::Unit&) {
                                  return requestRecord<BVInviteRewardsModel>(*requests, BVEndpoint::inviteReward()).asObservable()
                                      .map([](const BVInviteRewardsModel& model) { return model.recomMoney; })
                                      .catchError([](const rx::Error&) { return rx::just(QString()); });
                              })
                              .share();
    // One transfer at a time (transfer() turns away the rest while one runs).
    const auto ends = asks.asObservable()
                          .flatMapFirst([requests](const CommissionTransferAsk& ask) {
                              return requestRecord<BVInviteWithdrawalModel>(*requests, BVEndpoint::withdrawCommission(ask.amount)).asObservable()
                                  .map([ask](const BVInviteWithdrawalModel& answer) { return CommissionTransferEnd{ask, answer, false}; })
                                  .catchError([ask](const rx::Error& error) {
                                      return rx::just(CommissionTransferEnd{ask, std::nullopt, BVNetworkError::answerLost(error)});
                                  });
                          })
                          .share();
    bag.insert(reloaded.filter([](const QString& money) { return !money.isEmpty(); }).bind(held));
    // The unconfirmed notice stands from a lost answer until the next reload has ended.
    bag.insert(rx::merge(ends.filter([](const CommissionTransferEnd& end) { return end.lost; }).map([](const CommissionTransferEnd&) { return true; }),
                         reloaded.map([](const QString&) { return false; }))
                   .scan(std::pair(false, false), [](const std::pair<bool, bool>& last, bool holds) { return std::pair(holds, last.first && !holds); })
                   .filter([](const std::pair<bool, bool>& notice) { return notice.second; })
                   .subscribe([toast](const std::pair<bool, bool>&) {
                       if (toast) toast->release(unconfirmedText());
                   }));

    // What an end does: the balance it brings (or a reload for it), the records, the new record
    // opened, "划转成功" a tenth of a second later.
    bag.insert(ends.subscribe([held, running, changed, reload, toast](const CommissionTransferEnd& end) {
        running.accept(false);
        if (!end.answer) {
            if (!end.lost) return;
            // The transfer may have gone through: the balance and the records say.
            if (toast) toast->hold(BVToastService::Failure, unconfirmedText());
            reload.accept(rx::Unit());
            changed.onNext(rx::Unit());
            return;
        }
        if (end.answer->recomMoney.isEmpty()) reload.accept(rx::Unit());
        else held.accept(end.answer->recomMoney);
        changed.onNext(rx::Unit());
        if (!end.answer->logId.isEmpty() && end.ask.opened) end.ask.opened(end.answer->logId);
    }));
    bag.insert(ends.filter([](const CommissionTransferEnd& end) { return end.answer.has_value(); })
                   .flatMap([main = services.mainScheduler](const CommissionTransferEnd&) {
                       return rx::timer(std::chrono::milliseconds(100), main ? main : rx::SharingScheduler::current());
                   })
                   .subscribe([toast](int) {
                       if (toast) toast->show(BVToastService::Success, sys::localized(QStringLiteral("划转成功")));
                   }));
}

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

BVCommissionTransferService::Outcome BVCommissionTransferService::transfer(const QString& amount,
                                                                          std::function<void(const QString& logId)> opened) {
    if (d->busy.value()) return Outcome::Ignored;
    if (!withinBalance(amount, d->balance.value())) {
        if (d->services.toast) d->services.toast->show(BVToastService::Failure, sys::localized(QStringLiteral("提现金额不能大于佣金余额")));
        return Outcome::Refused;
    }
    d->busy.accept(true);
    d->asks.accept({canonicalDecimalString(amount), std::move(opened)});
    return Outcome::Sent;
}
