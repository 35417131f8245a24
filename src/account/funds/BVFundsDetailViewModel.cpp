#include "account/funds/BVFundsDetailViewModel.h"

#include "foundation/device/BVClock.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "sys/JSON.h"

namespace {

constexpr int kFundsPageSize = 20;

} // namespace

struct BVFundsDetailViewModel::State {
    QList<BVFundsDetailModel> rows;
    BVDetailTimeRange range;
    QString type;
    rx::BehaviorRelay<QList<BVFundsDetailModel>> list{{}};
};

BVFundsDetailViewModel::Services BVFundsDetailViewModel::Services::app() { return {BVRequestService::app(), BVClock::app()}; }

BVFundsDetailViewModel::BVFundsDetailViewModel(Services services)
    : m_services(std::move(services)), m_state(std::make_shared<State>()) {}

BVFundsDetailViewModel::~BVFundsDetailViewModel() = default;

BVFundsDetailViewModel::FundsDetailOutput BVFundsDetailViewModel::transform(const FundsDetailInput& input) {
    const Services services = m_services;
    const std::shared_ptr<State> s = m_state;
    Pages pages;
    // One request of `page` with the filters in force now; its range ends at the request's moment.
    pages.request = [services, s](int page) {
        const auto [start, end] = s->range.resolve(services.clock->now());
        return services.requests
            ->requestJSON(BVAPI::fundsDetail(s->type, double(start.toSecsSinceEpoch()), double(end.toSecsSinceEpoch()), page, kFundsPageSize,
                                             QStringLiteral("0")))
            .asObservable();
    };
    pages.show = [s](const QList<sys::JSON>& rows, bool more) {
        if (!more) s->rows.clear();
        for (const sys::JSON& row : rows) s->rows.append(BVFundsDetailModel(row));
        s->list.accept(s->rows);
    };
    auto times = input.queryTime.distinctUntilChanged().map([s](const BVDetailTimeRange& range) {
        s->range = range;
        return rx::Unit();
    });
    auto types = input.queryState.distinctUntilChanged().map([s](const QString& type) {
        s->type = type;
        return rx::Unit();
    });
    bindPages(std::move(pages), {rx::merge(input.getData, input.reloadTrigger), rx::merge(times, types), input.refreshGetData});
    return {m_state->list.asObservable()};
}
