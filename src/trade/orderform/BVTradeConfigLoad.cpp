// The order confirmation page's load: seven requests, all needed, applied together.
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "trade/orderform/BVTradeConfigViewModelPrivate.h"

#include "network/BVAPI.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "trade/endpoints/BVTradeEndpoints.h"

namespace {

// One answer decoded, counted by `tracker`, its failure reported to `errors`.
template <class Record>
rx::Observable<Record> trackedRecord(BVRequestService& requests, const BVAPI& api, const ErrorTracker* errors, const ActivityIndicator* tracker) {
    return tracker->track(trackError(requestRecord<Record>(requests, api).asObservable(), *errors));
}

} // namespace

void BVTradeConfigViewModel::Private::bindLoads(const std::shared_ptr<Private>& self, const rx::Observable<rx::Unit>& getData,
                                                const rx::Observable<rx::Unit>& retry, const ErrorTracker* errors,
                                                const ActivityIndicator* tracker, rx::DisposeBag& bag) {
    const std::shared_ptr<Private> p = self;
    // Every answer is needed; a failure of any shows the error view, whose retry loads again. A
    // voucher list that fails counts as empty.
    const auto load = [p, errors, tracker](const rx::Unit&) {
        const Services& s = p->s;
        const QString f = p->futureId;
        BVRequestService& r = *s.requests;
        using Coupons = QList<BVDepositCouponsItemModel>;
        const auto coupons = tracker->track(requestRecords<BVDepositCouponsItemModel>(r, BVEndpoint::userCoupon(QStringLiteral("0"), f)).asObservable()
                                                .catchAndReturn(Coupons()));
        return rx::zip(trackedRecord<BVTradeDetailsDefaultModel>(r, BVEndpoint::protocolBasicInfo(f), errors, tracker),
                       trackedRecord<BVTradeInfoModel>(r, BVEndpoint::tradeNeedInfo(f), errors, tracker),
                       trackedRecord<BVTradeDetailsPanelDataModel>(r, BVEndpoint::protocolPrice(f), errors, tracker),
                       trackedRecord<BVTradeDetailInfoModel>(r, BVEndpoint::protocolDetailInfo(f), errors, tracker), coupons,
                       trackedRecord<BVTradeMarginLevelModel>(r, BVEndpoint::tradeMarginAlertLevel(), errors, tracker),
                       trackedRecord<BVBillInfo>(r, BVEndpoint::userBill(), errors, tracker),
                       [](const BVTradeDetailsDefaultModel& b, const BVTradeInfoModel& i, const BVTradeDetailsPanelDataModel& pr,
                          const BVTradeDetailInfoModel& de, const Coupons& c, const BVTradeMarginLevelModel& l, const BVBillInfo& bill) {
                           return BVTradeConfigPageData{b, i, pr, de, c, l, bill};
                       })
            .take(1)
            .catchError([](const rx::Error&) { return rx::empty<BVTradeConfigPageData>(); });
    };
    bag.insert(rx::merge(getData, retry).flatMapLatest(load).subscribe([p](const BVTradeConfigPageData& data) {
        p->apply(data);
    }));
}
