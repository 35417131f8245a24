#include "account/transactions/BVTransactionRecordViewModel.h"

#include "foundation/device/BVClock.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "sys/JSON.h"

#include <tuple>

namespace {

constexpr int kTransactionPageSize = 20;

} // namespace

struct BVTransactionRecordViewModel::State {
    QList<BVTransactionRecordModel> rows;
    BVDetailTimeRange range;
    QString orderType = QStringLiteral("0");
    QString payType = QStringLiteral("0");
    QString prono;
    rx::BehaviorRelay<QList<BVTransactionRecordModel>> list{{}};
};

BVTransactionRecordViewModel::Services BVTransactionRecordViewModel::Services::app() { return {BVRequestService::app(), BVClock::app()}; }

BVTransactionRecordViewModel::BVTransactionRecordViewModel(Services services)
    : m_services(std::move(services)), m_state(std::make_shared<State>()) {}

BVTransactionRecordViewModel::~BVTransactionRecordViewModel() = default;

BVTransactionRecordViewModel::FundsDetailOutput BVTransactionRecordViewModel::transform(const FundsDetailInput& input) {
    const Services services = m_services;
    const std::shared_ptr<State> s = m_state;
    Pages pages;
    pages.request = [services, s](int page) {
        const auto [start, end] = s->range.resolve(services.clock->now());
        return services.requests
            ->requestJSON(BVAPI::amountLog(QStringLiteral("2"), double(start.toSecsSinceEpoch()), double(end.toSecsSinceEpoch()), s->orderType,
                                           s->payType, s->prono, page, kTransactionPageSize))
            .asObservable();
    };
    pages.show = [s](const QList<sys::JSON>& rows, bool more) {
        if (!more) s->rows.clear();
        for (const sys::JSON& row : rows) s->rows.append(BVTransactionRecordModel(row));
        s->list.accept(s->rows);
    };
    pages.filterErrorsTracked = false;
    pages.pullKeepsTotal = true;
    auto times = input.queryTime.distinctUntilChanged().map([s](const BVDetailTimeRange& range) {
        s->range = range;
        return rx::Unit();
    });
    auto orders = input.queryOrder.distinctUntilChanged().map([s](const std::pair<QString, QString>& order) {
        std::tie(s->orderType, s->payType) = order;
        return rx::Unit();
    });
    auto breeds = input.queryBreed.distinctUntilChanged().map([s](const QString& code) {
        s->prono = code;
        return rx::Unit();
    });
    bindPages(std::move(pages), {rx::merge(input.getData, input.reloadTrigger), rx::merge(times, orders, breeds), rx::empty<rx::Unit>()});
    return {m_state->list.asObservable()};
}
