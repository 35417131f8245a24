/*
 * Loads the records page by page under the chosen time, order and instrument filters. transform()
 * gives bindPages() one closure that builds a request and one that stores the rows, plus the
 * streams that drive them. The closures and filter setters share one Private, so a choice stays in
 * force for later pages.
 */
#include "account/transactions/BVTransactionRecordViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "account/funds/BVRecordPagesViewModelPrivate.h"
#include "account/funds/BVRecordRows.h"
#include "network/BVRequestService.h"

#include <tuple>

namespace {

constexpr int kTransactionPageSize = 20;

} // namespace

struct BVTransactionRecordViewModel::Private : BVRecordPagesViewModel::Private {
    BVRecordRows<BVTransactionRecordModel> rows;
    BVDetailTimeRange range;
    // Both types are sent as "0" until an order filter is chosen.
    QString orderType = QStringLiteral("0");
    QString payType = QStringLiteral("0");
    QString productCode;
};

BVTransactionRecordViewModel::BVTransactionRecordViewModel(Services services)
    : BVRecordPagesViewModel(std::move(services), std::make_shared<Private>()) {}

BVTransactionRecordViewModel::~BVTransactionRecordViewModel() = default;

BVTransactionRecordViewModel::FundsDetailOutput BVTransactionRecordViewModel::transform(const FundsDetailInput& input) {
    const Services services = this->services();
    // The closures hold this shared pointer and a copy of the services rather than `this`.
    const std::shared_ptr<Private> s = sharedD<Private>();
    Pages pages;
    pages.request = [services, s](int page) {
        // Filters and clock are read per request, not when transform() runs.
        const auto [start, end] = recordRangeSeconds(s->range, *services.clock);
        return services.requests
            ->requestJSON(BVEndpoint::amountLog(QStringLiteral("2"), start, end, s->orderType, s->payType, s->productCode, page, kTransactionPageSize))
            .asObservable();
    };
    pages.show = [s](const QList<sys::JSON>& rows, bool more) { s->rows.show(rows, more); };
    pages.filterErrorsTracked = false;
    pages.pullKeepsTotal = true;
    auto times = takeRecordFilter(input.queryTime, [s](const BVDetailTimeRange& range) { s->range = range; });
    auto orders = takeRecordFilter(input.queryOrder, [s](const std::pair<QString, QString>& order) { std::tie(s->orderType, s->payType) = order; });
    auto breeds = takeRecordFilter(input.queryBreed, [s](const QString& code) { s->productCode = code; });
    // The third stream completes without emitting, so it never triggers anything.
    bindPages(std::move(pages), {rx::merge(input.getData, input.reloadTrigger), rx::merge(times, orders, breeds), rx::empty<rx::Unit>()});
    return {s->rows.list.asObservable()};
}
