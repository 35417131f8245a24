/*
 * Turns the page's triggers and filter choices into paged requests and publishes the decoded rows.
 * The shared paging engine decides when to ask for a page; this class supplies how to ask and how
 * to show the answer. The filters live in the shared Private, which the closures hold by shared
 * pointer.
 */
#include "account/funds/BVFundsDetailViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "account/funds/BVRecordPagesViewModelPrivate.h"
#include "account/funds/BVRecordRows.h"
#include "network/BVRequestService.h"

namespace {

constexpr int kFundsPageSize = 20;

} // namespace

struct BVFundsDetailViewModel::Private : BVRecordPagesViewModel::Private {
    BVRecordRows<BVFundsDetailModel> rows;
    BVDetailTimeRange range;
    QString type;
};

BVFundsDetailViewModel::BVFundsDetailViewModel(Services services)
    : BVRecordPagesViewModel(std::move(services), std::make_shared<Private>()) {}

BVFundsDetailViewModel::~BVFundsDetailViewModel() = default;

BVFundsDetailViewModel::FundsDetailOutput BVFundsDetailViewModel::transform(const FundsDetailInput& input) {
    const Services services = this->services();
    const std::shared_ptr<Private> s = sharedD<Private>();
    Pages pages;
    // One request of `page` with the filters in force now; its range ends at the request's moment.
    pages.request = [services, s](int page) {
        // Both filters are read at request time, so a kind chosen earlier still applies when only
        // the range changes: after "4", a new range asks for "4" within it.
        const auto [start, end] = recordRangeSeconds(s->range, *services.clock);
        return services.requests->requestJSON(BVEndpoint::fundsDetail(s->type, start, end, page, kFundsPageSize, QStringLiteral("0"))).asObservable();
    };
    pages.show = [s](const QList<sys::JSON>& rows, bool more) { s->rows.show(rows, more); };
    auto times = takeRecordFilter(input.queryTime, [s](const BVDetailTimeRange& range) { s->range = range; });
    auto types = takeRecordFilter(input.queryState, [s](const QString& type) { s->type = type; });
    // First load and reload share one trigger, and either filter's change shares another;
    // pull-to-refresh stays separate.
    bindPages(std::move(pages), {rx::merge(input.getData, input.reloadTrigger), rx::merge(times, types), input.refreshGetData});
    return {s->rows.list.asObservable()};
}
