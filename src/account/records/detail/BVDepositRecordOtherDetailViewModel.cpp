#include "account/records/detail/BVDepositRecordOtherDetailViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "account/endpoints/BVAccountEndpoints.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

struct BVDepositRecordOtherDetailViewModel::Private : BVBaseViewModel::Private {
    rx::BehaviorRelay<QList<BVDepositRecordOtherDetailItemModel>> rows{{}};
};

BVDepositRecordOtherDetailViewModel::Services BVDepositRecordOtherDetailViewModel::Services::live() { return {BVRequestService::app()}; }

BVDepositRecordOtherDetailViewModel::BVDepositRecordOtherDetailViewModel(Services services)
    : BVBaseViewModel(std::make_shared<Private>()), m_requests(std::move(services.requests)) {}

BVDepositRecordOtherDetailViewModel::~BVDepositRecordOtherDetailViewModel() = default;

BVDepositRecordOtherDetailViewModel::Private* BVDepositRecordOtherDetailViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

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
    auto* d = d_func();
    using Answer = std::pair<bool, BVFundsDetailModel>;  // whether a pull asked
    rx::DisposeBag& bag = disposeBag();
    const std::shared_ptr<BVRequestService> requests = m_requests;
    const auto rows = d->rows;
    const auto endHeader = baseRefreshInputs.endHeaderRefresh;

    const auto id = input.id.startWith(QString()).shareReplay(1);
    rx::keepRunning(bag, id);
    // A load under the cover or a pull; a newer one abandons the running one.
    const auto loads = rx::merge(input.getData, reloadTrigger.asObservable()).map([](const rx::Unit&) { return false; });
    const auto pulls = baserefreshOutputs.headerRefreshRespond.asObservable().map([](const rx::Unit&) { return true; });
    bag.insert(rx::merge(loads, pulls)
                   .withLatestFrom(id, [](bool pull, const QString& record) { return std::pair{pull, record}; })
                   .flatMapLatest([this, requests](const std::pair<bool, QString>& ask) {
                       const bool pull = ask.first;
                       auto answer = requests->requestJSON(BVEndpoint::fundsChangeDetail(ask.second)).asObservable().map([pull](const sys::JSON& json) {
                           return Answer{pull, BVFundsDetailModel(json)};
                       });
                       if (!pull) answer = loading.track(answer);
                       return error.track(answer).catchError([](const rx::Error&) { return rx::empty<Answer>(); });
                   })
                   .subscribe([rows, endHeader](const Answer& answer) {
                       rows.accept(makeDetailRows(answer.second));
                       if (answer.first) endHeader.onNext(rx::Unit());
                   }));
    return {rows.asObservable().filter([](const QList<BVDepositRecordOtherDetailItemModel>& list) { return !list.isEmpty(); })};
}
