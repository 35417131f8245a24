#include "account/records/BVDepositRecordViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "account/records/BVRecordDays.h"
#include "base/alert/BVToastService.h"
#include "foundation/device/BVClock.h"
#include "network/BVAPI.h"
#include "network/BVPageModel.h"
#include "network/BVRequestService.h"
#include "rx/MainScheduler.h"
#include "rx/Rx.h"
#include "socket/BVUserSocketManager.h"
#include "sys/JSON.h"

struct BVDepositRecordViewModel::Private {
    BVDepositSections sections;
    QString channel = QStringLiteral("4");
    rx::BehaviorRelay<BVDepositSections> dataSource{{}};

    bool deposits() const { return channel == QLatin1String("4"); }
    QList<BVFundsDetailSectionModel>& fundsDays() { return channel == QLatin1String("5") ? sections.bonuses : sections.commissions; }
    void publish() { dataSource.accept(sections); }
};

BVDepositRecordViewModel::Services BVDepositRecordViewModel::Services::app() {
    Services services;
    services.requests = BVRequestService::app();
    services.toast = BVToastService::app();
    services.clock = BVClock::app();
    services.mainScheduler = rx::MainScheduler::instance();
    services.depositEvents = [] { return BVUserSocketManager::shared().depositSubject.asObservable(); };
    return services;
}

BVDepositRecordViewModel::BVDepositRecordViewModel(Services services)
    : m_services(std::move(services)), d(std::make_shared<Private>()) {}

BVDepositRecordViewModel::~BVDepositRecordViewModel() = default;

BVDepositRecordViewModel::FundsDetailOutput BVDepositRecordViewModel::transform(const FundsDetailInput& input) {
    const auto requests = m_services.requests;
    const std::shared_ptr<Private> s = d;
    Days days{m_services.toast, m_services.clock, m_services.mainScheduler};
    // Deposit orders by status; activity bonuses and commission transfers as funds changes.
    days.pageRequest = [requests, s](double start, double end, const QString& status, int page) {
        const BVAPI api = s->deposits() ? BVEndpoint::depositRecord(start, end, status, page, pageSize)
                                        : BVEndpoint::fundsDetail(s->channel, start, end, page, pageSize, QStringLiteral("1"));
        return requests->requestJSON(api).asObservable();
    };
    days.totalRequest = [requests, s](double start, double end) {
        return requests->requestJSON(BVEndpoint::fundsAllAmount(s->channel, start, end)).asObservable();
    };
    days.deleteRequest = [requests](const QString& id) { return requests->requestJSON(BVEndpoint::depositRecordDelete(id)).asObservable(); };
    days.filterTracker = &deleteLoading;
    days.listInForce = [s] { return s->channel; };
    days.show = [s](const BVPageModel& model, bool more) -> qsizetype {
        auto take = [more](auto& shown, const auto& page) {
            if (more) {
                BVRecordDays::appendDays(shown, page);
            } else {
                shown = page;
                BVRecordDays::expandLeadingDays(shown);
            }
            return page.size();
        };
        if (!more) s->sections = {};
        if (s->deposits()) {
            QList<BVDepositRecordSectionModel> page;
            for (const sys::JSON& day : model.data) page.append(BVDepositRecordSectionModel(day));
            return take(s->sections.deposits, page);
        }
        QList<BVFundsDetailSectionModel> page;
        for (const sys::JSON& day : model.list) page.append(BVFundsDetailSectionModel(day));
        return take(s->fundsDays(), page);
    };
    days.toggle = [s](int day) {
        auto flip = [](auto& days, int index) {
            if (index < 0 || index >= days.size()) return false;
            days[index].isSelect = !days[index].isSelect;
            return true;
        };
        return s->deposits() ? flip(s->sections.deposits, day) : flip(s->fundsDays(), day);
    };
    days.idAt = [s](std::pair<int, int> at) { return BVRecordDays::idAt(s->sections.deposits, at); };
    days.remove = [s](const QString& id) { BVRecordDays::remove(s->sections.deposits, id); };
    days.settle = [s](QString& total, const QString& id, const QString& result) {
        return BVRecordDays::applyResult(s->sections.deposits, total, id, result);
    };
    days.publish = [s] { s->publish(); };

    auto channels = input.queryChannel.filter([](const QString& c) { return c == "4" || c == "5" || c == "6"; }).map([s](const QString& channel) {
        s->channel = channel;
        return rx::Unit();
    });
    auto totals = bindDays(std::move(days), {input.reloadTrigger, input.getData, input.queryTime, input.queryState, input.itemSelected,
                                             input.deleteItem, channels});

    if (m_services.depositEvents)
        disposeBag().insert(m_services.depositEvents().subscribe([this](const BVMarketSocketAmountModel& event) { settleResult(event.id, event.state); }));

    return {d->dataSource.asObservable(), totals};
}
