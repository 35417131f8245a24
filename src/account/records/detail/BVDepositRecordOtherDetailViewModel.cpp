#include "account/records/detail/BVDepositRecordOtherDetailViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "account/endpoints/BVAccountEndpoints.h"
#include "account/records/detail/BVRecordDetailLoads.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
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
    using Load = BVRecordDetailLoad;
    rx::DisposeBag& bag = disposeBag();
    const auto rows = d->rows;
    const auto endHeader = baseRefreshInputs.endHeaderRefresh;

    const auto id = input.id.startWith(QString()).shareReplay(1);
    rx::keepRunning(bag, id);
    // A load under the cover or a pull, through one switch: a newer one abandons the running one,
    // and the answer that shows ends the pull it answers, its own or the one it took the place of.
    const auto loads = rx::merge(input.getData, reloadTrigger.asObservable()).map([](const rx::Unit&) { return Load::load; });
    const auto pulls = baserefreshOutputs.headerRefreshRespond.asObservable().map([](const rx::Unit&) { return Load::pull; });
    const auto request = [requests = m_requests](const QString& record) {
        return requests->requestJSON(BVEndpoint::fundsChangeDetail(record)).asObservable();
    };
    bag.insert(BVRecordDetailLoads::answers<BVFundsDetailModel>(*this, rx::merge(loads, pulls), id, request)
                   .subscribe([rows, endHeader](const BVRecordDetailAnswer<BVFundsDetailModel>& answer) {
                       rows.accept(makeDetailRows(answer.record));
                       if (answer.endsPull) endHeader.onNext(rx::Unit());
                   }));
    return {rows.asObservable().filter([](const QList<BVDepositRecordOtherDetailItemModel>& list) { return !list.isEmpty(); })};
}
