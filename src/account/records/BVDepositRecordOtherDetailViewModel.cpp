#include "account/records/BVDepositRecordOtherDetailViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

struct BVDepositRecordOtherDetailViewModel::Private {
    QString id;
    rx::BehaviorRelay<QList<BVDepositRecordOtherDetailItemModel>> rows{{}};
};

BVDepositRecordOtherDetailViewModel::BVDepositRecordOtherDetailViewModel(std::shared_ptr<BVRequestService> requests)
    : m_requests(requests ? std::move(requests) : BVRequestService::app()), d(std::make_shared<Private>()) {}

BVDepositRecordOtherDetailViewModel::~BVDepositRecordOtherDetailViewModel() = default;

QList<BVDepositRecordOtherDetailItemModel> BVDepositRecordOtherDetailViewModel::makeDetailRows(const BVFundsDetailModel& record) {
    QList<BVDepositRecordOtherDetailItemModel> rows;
    for (const char* title : {"金额", "订单ID", "类型", "订单时间", "账户余额", "状态"})
        rows.append({sys::localized(QString::fromUtf8(title)) + QStringLiteral(":"), record});
    return rows;
}

QString BVDepositRecordOtherDetailViewModel::typeText(const BVFundsDetailModel& record) {
    return record.markType == QLatin1String("5") ? record.description : sys::localized(QStringLiteral("佣金划转"));
}

BVDepositRecordOtherDetailViewModel::DetailOutput BVDepositRecordOtherDetailViewModel::transform(const DetailInput& input) {
    using Answer = std::pair<bool, BVFundsDetailModel>;  // whether a pull asked
    std::weak_ptr<Private> weak = d;
    rx::DisposeBag& bag = disposeBag();
    const std::shared_ptr<BVRequestService> requests = m_requests;

    bag.insert(input.id.subscribe([weak](const QString& id) {
        if (auto state = weak.lock()) state->id = id;
    }));
    auto fetch = [this, weak, requests](bool pull) -> rx::Observable<Answer> {
        auto state = weak.lock();
        if (!state) return rx::empty<Answer>();
        auto answer = requests->requestJSON(BVEndpoint::fundsChangeDetail(state->id)).asObservable().map([pull](const sys::JSON& json) {
            return Answer{pull, BVFundsDetailModel(json)};
        });
        if (!pull) answer = loading.track(answer);
        return error.track(answer).catchError([](const rx::Error&) { return rx::empty<Answer>(); });
    };
    auto loads = rx::merge(input.getData, reloadTrigger.asObservable()).map([](const rx::Unit&) { return false; });
    auto pulls = baserefreshOutputs.headerRefreshRespond.asObservable().map([](const rx::Unit&) { return true; });
    bag.insert(rx::merge(loads, pulls).flatMapLatest(fetch).subscribe([this, weak](const Answer& answer) {
        auto state = weak.lock();
        if (!state) return;
        state->rows.accept(makeDetailRows(answer.second));
        if (answer.first) baseRefreshInputs.endHeaderRefresh.onNext(rx::Unit());
    }));
    return {d->rows.asObservable().filter([](const QList<BVDepositRecordOtherDetailItemModel>& rows) { return !rows.isEmpty(); })};
}
