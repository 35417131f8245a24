#include "account/records/BVWithdrawalRecordDetailViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "foundation/formatting/NumberText.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "socket/BVUserSocketManager.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <QRegularExpression>

namespace {
enum class WithdrawalDetailLoad { Load, Refresh, Live };
} // namespace

struct BVWithdrawalRecordDetailViewModel::Private {
    QString id;
    // A pull whose header has not ended yet: the answer that ends it may be that of a newer load
    // or live reload that took its place.
    bool refreshPending = false;
    rx::BehaviorRelay<QList<BVWithdrawalRecordDetailItemModel>> rows{{}};
};

BVWithdrawalRecordDetailViewModel::Services BVWithdrawalRecordDetailViewModel::Services::app() {
    return {BVRequestService::app(), [] { return BVUserSocketManager::shared().withdrawSubject.asObservable(); }};
}

BVWithdrawalRecordDetailViewModel::BVWithdrawalRecordDetailViewModel(Services services)
    : m_services(std::move(services)), d(std::make_shared<Private>()) {}

BVWithdrawalRecordDetailViewModel::~BVWithdrawalRecordDetailViewModel() = default;

QList<BVWithdrawalRecordDetailItemModel> BVWithdrawalRecordDetailViewModel::makeDetailRows(const BVWithdrawalRecordModel& record) {
    QList<BVWithdrawalRecordDetailItemModel> rows;
    for (const char* title : {"金额", "订单ID", "类型", "订单时间", "完成时间", "到账金额", "账户余额", "状态"})
        rows.append({sys::localized(QString::fromUtf8(title)) + QStringLiteral(":"), record});
    return rows;
}

QString BVWithdrawalRecordDetailViewModel::receivedText(const BVWithdrawalRecordModel& record) {
    return record.status == QLatin1String("1") ? payoutText(record) : QStringLiteral("--");
}

QString BVWithdrawalRecordDetailViewModel::payoutText(const BVWithdrawalRecordModel& record) {
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    const int digits = integer.match(record.precision).hasMatch() ? std::clamp(record.precision.toInt(), 0, 8) : 2;
    return record.currencySymbol + formattedDecimal(record.rmbprice, digits, true);
}

BVWithdrawalRecordDetailViewModel::DetailOutput BVWithdrawalRecordDetailViewModel::transform(const DetailInput& input) {
    using Answer = std::pair<WithdrawalDetailLoad, BVWithdrawalRecordModel>;
    std::weak_ptr<Private> weak = d;
    rx::DisposeBag& bag = disposeBag();
    const Services services = m_services;

    bag.insert(input.id.subscribe([weak](const QString& id) {
        if (auto state = weak.lock()) state->id = id;
    }));
    // Load, pull and live event go through one switch: the newest answer shows.
    auto fetch = [this, weak, services](WithdrawalDetailLoad kind) -> rx::Observable<Answer> {
        auto state = weak.lock();
        if (!state) return rx::empty<Answer>();
        auto answer = services.requests->requestJSON(BVEndpoint::withdrawalRecordDetail(state->id)).asObservable().map([kind](const sys::JSON& json) {
            return Answer{kind, BVWithdrawalRecordModel(json)};
        });
        if (kind == WithdrawalDetailLoad::Load) answer = loading.track(answer);
        return error.track(answer).catchError([](const rx::Error&) { return rx::empty<Answer>(); });
    };
    auto loads = rx::merge(input.getData, reloadTrigger.asObservable()).map([](const rx::Unit&) { return WithdrawalDetailLoad::Load; });
    auto pulls = baserefreshOutputs.headerRefreshRespond.asObservable().map([weak](const rx::Unit&) {
        if (auto state = weak.lock()) state->refreshPending = true;
        return WithdrawalDetailLoad::Refresh;
    });
    rx::Observable<WithdrawalDetailLoad> live = rx::empty<WithdrawalDetailLoad>();
    if (services.withdrawEvents)
        live = services.withdrawEvents()
                   .filter([weak](const BVMarketSocketWithdrawModel& event) {
                       auto state = weak.lock();
                       return state && !state->id.isEmpty() && event.id == state->id;
                   })
                   .map([](const BVMarketSocketWithdrawModel&) { return WithdrawalDetailLoad::Live; });
    bag.insert(rx::merge(loads, pulls, live).flatMapLatest(fetch).subscribe([this, weak](const Answer& answer) {
        auto state = weak.lock();
        if (!state) return;
        state->rows.accept(makeDetailRows(answer.second));
        if (std::exchange(state->refreshPending, false)) baseRefreshInputs.endHeaderRefresh.onNext(rx::Unit());
    }));
    return {d->rows.asObservable().filter([](const QList<BVWithdrawalRecordDetailItemModel>& rows) { return !rows.isEmpty(); })};
}
