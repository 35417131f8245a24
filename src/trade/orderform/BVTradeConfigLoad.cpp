// The order confirmation page's load: seven requests, all needed, applied together.
#include "network/BVRequestService.h"
#include "trade/orderform/BVTradeConfigViewModelPrivate.h"

#include "network/BVAPI.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/JSON.h"
#include "trade/endpoints/BVTradeEndpoints.h"

void BVTradeConfigViewModel::Private::bindLoads(const std::shared_ptr<Private>& self, const rx::Observable<rx::Unit>& getData,
                                                const rx::Observable<rx::Unit>& retry, const ErrorTracker* errors,
                                                const ActivityIndicator* tracker, rx::DisposeBag& bag) {
    const std::shared_ptr<Private> p = self;
    // Every answer is needed; a failure of any shows the error view, whose retry loads again. A
    // voucher list that fails counts as empty.
    const auto load = [p, errors, tracker](const rx::Unit&) {
        const Services& s = p->s;
        const QString f = p->futureId;
        const auto json = [&s, errors, tracker](const BVAPI& api) {
            return tracker->track(trackError(s.requests->requestJSON(api).asObservable(), *errors));
        };
        const auto coupons = tracker->track(s.requests->requestList(BVEndpoint::userCoupon(QStringLiteral("0"), f))
                                                .asObservable()
                                                .catchAndReturn(QList<sys::JSON>()));
        return rx::zip(json(BVEndpoint::protocolBasicInfo(f)), json(BVEndpoint::tradeNeedInfo(f)), json(BVEndpoint::protocolPrice(f)),
                       json(BVEndpoint::protocolDetailInfo(f)), coupons, json(BVEndpoint::tradeMarginAlertLevel()), json(BVEndpoint::userBill()),
                       [](const sys::JSON& b, const sys::JSON& i, const sys::JSON& pr, const sys::JSON& de, const QList<sys::JSON>& c,
                          const sys::JSON& l, const sys::JSON& bill) {
                           QList<BVDepositCouponsItemModel> list;
                           for (const sys::JSON& item : c) list.append(BVDepositCouponsItemModel(item));
                           return BVTradeConfigPageData{BVTradeDetailsDefaultModel(b), BVTradeInfoModel(i), BVTradeDetailsPanelDataModel(pr),
                                                        BVTradeDetailInfoModel(de), list, BVTradeMarginLevelModel(l), BVBillInfo(bill)};
                       })
            .take(1)
            .catchError([](const rx::Error&) { return rx::empty<BVTradeConfigPageData>(); });
    };
    bag.insert(rx::merge(getData, retry).flatMapLatest(load).subscribe([p](const BVTradeConfigPageData& data) {
        p->apply(data);
    }));
}
