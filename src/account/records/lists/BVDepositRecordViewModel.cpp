#include "account/records/lists/BVDepositRecordViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "account/records/lists/BVRecordDays.h"
#include "account/records/lists/BVRecordDaysViewModelPrivate.h"
#include "base/alert/BVToastService.h"
#include "foundation/device/BVClock.h"
#include "network/BVAPI.h"
#include "network/BVJSONAble.h"
#include "network/BVRequestService.h"
#include "rx/MainScheduler.h"
#include "rx/Rx.h"
#include "socket/BVUserSocketManager.h"

namespace {

const QString kDepositChannel = QStringLiteral("4");
const QString kBonusChannel = QStringLiteral("5");

// Opens the leading days counted across the three sections in order, as one list would.
void expandLeadingDepositDays(BVDepositSections& sections) {
    std::vector<qsizetype> counts;
    for (const auto& day : sections.deposits) counts.push_back(day.list.size());
    for (const auto& day : sections.bonuses) counts.push_back(day.list.size());
    for (const auto& day : sections.commissions) counts.push_back(day.list.size());
    int open = BVRecordDays::leadingDaysToOpen(counts);
    const auto take = [&open](auto& days) {
        for (auto& day : days) {
            if (open <= 0) return;
            day.isSelect = true;
            --open;
        }
    };
    take(sections.deposits);
    take(sections.bonuses);
    take(sections.commissions);
}

} // namespace

struct BVDepositRecordViewModel::Private : BVRecordDaysViewModel::Private {
    // What each channel last loaded; the shown sections are rebuilt from them.
    QList<BVDepositRecordSectionModel> depositDays;
    QList<BVFundsDetailSectionModel> bonusDays;
    QList<BVFundsDetailSectionModel> commissionDays;
    BVDepositSections sections;  // what was last shown; edits start from it
    QString channel = kDepositChannel;
    rx::BehaviorRelay<BVDepositSections> dataSource{{}};

    // A first load and a status load are of deposit orders whatever the channel; the others of
    // the channel in force.
    static bool ofDeposits(Load kind) { return kind == Load::First || kind == Load::State; }
    QString listFor(Load kind) const { return ofDeposits(kind) ? kDepositChannel : channel; }
    // Those of deposit orders always place their days; a page asked for another channel than the
    // one now in force would land in the wrong section and is dropped.
    bool accepts(Load kind, const QString& list) const { return ofDeposits(kind) || list == channel; }

    // The section of a channel's days: "4" deposits, "5" bonuses, any other value commissions.
    QList<BVFundsDetailSectionModel>& fundsSection(const QString& list) {
        return list == kBonusChannel ? sections.bonuses : sections.commissions;
    }
    void rebuild() {
        sections = {depositDays, bonusDays, commissionDays};
        expandLeadingDepositDays(sections);
    }
    // A page's days placed as its kind says; the count of the page's days.
    qsizetype place(Load kind, const QString& list, const QList<sys::JSON>& listRows, const QList<sys::JSON>& dataRows) {
        QList<BVDepositRecordSectionModel> deposits;
        QList<BVFundsDetailSectionModel> funds;
        if (list == kDepositChannel) deposits = recordList<BVDepositRecordSectionModel>(dataRows);
        else funds = recordList<BVFundsDetailSectionModel>(listRows);
        const qsizetype count = list == kDepositChannel ? deposits.size() : funds.size();
        switch (kind) {
        case Load::First:
        case Load::State:
            depositDays = deposits;
            rebuild();
            break;
        case Load::Other:
            // The channel's own days in place of its last, the other two emptied.
            depositDays = deposits;
            bonusDays = list == kBonusChannel ? funds : QList<BVFundsDetailSectionModel>();
            commissionDays = list == kBonusChannel ? QList<BVFundsDetailSectionModel>() : funds;
            rebuild();
            break;
        case Load::Time:
        case Load::Refresh:
            // The page alone, in its channel's section; the channels' own days stay as they were.
            sections = {};
            if (list == kDepositChannel) sections.deposits = deposits;
            else fundsSection(list) = funds;
            expandLeadingDepositDays(sections);
            break;
        case Load::More:
            if (list == kDepositChannel) BVRecordDays::appendDays(sections.deposits, deposits);
            else BVRecordDays::appendDays(fundsSection(list), funds);
            break;
        }
        return count;
    }
    // The day at (section, item) opens or closes; false when there is no such day.
    bool toggle(int section, int item) {
        auto flip = [item](auto& days) {
            if (item < 0 || item >= days.size()) return false;
            days[item].isSelect = !days[item].isSelect;
            return true;
        };
        switch (section) {
        case 0: return flip(sections.deposits);
        case 1: return flip(sections.bonuses);
        case 2: return flip(sections.commissions);
        default: return false;
        }
    }
    void publish() { dataSource.accept(sections); }
};

BVDepositRecordViewModel::Services BVDepositRecordViewModel::Services::live() {
    Services services;
    services.requests = BVRequestService::app();
    services.toast = BVToastService::app();
    services.clock = BVClock::app();
    services.mainScheduler = rx::MainScheduler::instance();
    services.depositEvents = [] { return BVUserSocketManager::shared().depositSubject.asObservable(); };
    return services;
}

BVDepositRecordViewModel::BVDepositRecordViewModel(Services services)
    : BVRecordDaysViewModel(std::make_shared<Private>()), m_services(std::move(services)) {}

BVDepositRecordViewModel::~BVDepositRecordViewModel() = default;

BVDepositRecordViewModel::Private* BVDepositRecordViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVDepositRecordViewModel::FundsDetailOutput BVDepositRecordViewModel::transform(const FundsDetailInput& input) {
    const auto requests = m_services.requests;
    // The table goes into d, so its functions reach d by a plain pointer (a shared hold would keep d
    // alive for ever); the chains below, which end with the bag, hold it shared.
    auto* d = d_func();
    const std::shared_ptr<Private> s = sharedD<Private>();
    Days days{m_services.toast, m_services.clock, m_services.mainScheduler};
    // Deposit orders by status; activity bonuses and commission transfers as funds changes.
    days.pageRequest = [requests](const QString& list, double start, double end, const QString& status, int page) {
        const BVAPI api = list == kDepositChannel ? BVEndpoint::depositRecord(start, end, status, page, pageSize)
                                                  : BVEndpoint::fundsDetail(list, start, end, page, pageSize, QStringLiteral("1"));
        return requests->requestJSON(api).asObservable();
    };
    days.totalRequest = [requests](const QString& list, double start, double end) {
        return requests->requestJSON(BVEndpoint::fundsAllAmount(list, start, end)).asObservable();
    };
    days.deleteRequest = [requests](const QString& id) { return requests->requestJSON(BVEndpoint::depositRecordDelete(id)).asObservable(); };
    days.filterTracker = &deleteLoading;
    days.listFor = [d](Load kind) { return d->listFor(kind); };
    days.accepts = [d](Load kind, const QString& list) { return d->accepts(kind, list); };
    days.show = [d](Load kind, const QString& list, const QList<sys::JSON>& listRows, const QList<sys::JSON>& dataRows) {
        return d->place(kind, list, listRows, dataRows);
    };
    days.toggle = [d](int section, int item) { return d->toggle(section, item); };
    days.idAt = [d](std::pair<int, int> at) { return BVRecordDays::idAt(d->sections.deposits, at); };
    days.remove = [d](const QString& id) { BVRecordDays::remove(d->sections.deposits, id); };
    days.settle = [d](QString& total, const QString& id, const QString& result) {
        return BVRecordDays::applyResult(d->sections.deposits, total, id, result);
    };
    days.publish = [d] { d->publish(); };

    // The channel takes every value; each of the three loads as a filter of its own.
    disposeBag().insert(input.queryChannel.subscribe([s](const QString& channel) { s->channel = channel; }));
    std::vector<rx::Observable<rx::Unit>> channels;
    for (const char* value : {"4", "5", "6"}) {
        const QString channel = QString::fromLatin1(value);
        channels.push_back(input.queryChannel.filter([channel](const QString& c) { return c == channel; }).map([s, channel](const QString&) {
            s->channel = channel;
            return rx::Unit();
        }));
    }
    auto totals = bindDays(std::move(days), {input.reloadTrigger, input.getData, input.queryTime, input.queryState, input.itemSelected,
                                             input.deleteItem, channels});

    if (m_services.depositEvents)
        disposeBag().insert(m_services.depositEvents().subscribe([this](const BVMarketSocketAmountModel& event) { settleResult(event.id, event.state); }));

    return {s->dataSource.asObservable(), totals};
}
