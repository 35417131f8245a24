#include "account/records/detail/BVWithdrawalRecordDetailViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "account/endpoints/BVAccountEndpoints.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "foundation/formatting/NumberText.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "socket/BVUserSocketManager.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <QRegularExpression>
#include <optional>
#include <variant>

namespace {

enum class WithdrawalDetailLoad { Load, Refresh, Live };

// What the page does after a load was asked for or answered: a pull stays pending until an
// answer comes, which may be that of a newer load or live reload that took its place.
struct WithdrawalDetailStep {
    std::optional<BVWithdrawalRecordModel> answer;
    bool pullPending = false;
    bool endsPull = false;
};
using WithdrawalDetailEvent = std::variant<WithdrawalDetailLoad, BVWithdrawalRecordModel>;

WithdrawalDetailStep withdrawalDetailStep(const WithdrawalDetailStep& last, const WithdrawalDetailEvent& event) {
    if (const auto* asked = std::get_if<WithdrawalDetailLoad>(&event))
        return {std::nullopt, last.pullPending || *asked == WithdrawalDetailLoad::Refresh, false};
    return {std::get<BVWithdrawalRecordModel>(event), false, last.pullPending};
}

} // namespace

struct BVWithdrawalRecordDetailViewModel::Private : BVBaseViewModel::Private {
    rx::BehaviorRelay<QList<BVWithdrawalRecordDetailItemModel>> rows{{}};
};

BVWithdrawalRecordDetailViewModel::Services BVWithdrawalRecordDetailViewModel::Services::live() {
    return {BVRequestService::app(), [] { return BVUserSocketManager::shared().withdrawSubject.asObservable(); }};
}

BVWithdrawalRecordDetailViewModel::BVWithdrawalRecordDetailViewModel(Services services)
    : BVBaseViewModel(std::make_shared<Private>()), m_services(std::move(services)) {}

BVWithdrawalRecordDetailViewModel::~BVWithdrawalRecordDetailViewModel() = default;

BVWithdrawalRecordDetailViewModel::Private* BVWithdrawalRecordDetailViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

QList<BVWithdrawalRecordDetailItemModel> BVWithdrawalRecordDetailViewModel::makeDetailRows(const BVWithdrawalRecordModel& record) {
    QList<BVWithdrawalRecordDetailItemModel> rows;
    for (const char* title : {"金额", "订单ID", "类型", "订单时间", "完成时间", "到账金额", "账户余额", "状态"})
        rows.append({sys::localized(QString::fromUtf8(title)) + QStringLiteral(":"), record});
    return rows;
}

QString BVWithdrawalRecordDetailViewModel::receivedText(const BVWithdrawalRecordModel& record) {
    return record.status == QLatin1String("1") ? payoutText(record) : QStringLiteral("--");
}

QString BVWithdrawalRecordDetailViewModel::payoutText(const BVWithdrawalRecordModel& record) {
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    const int digits = integer.match(record.precision).hasMatch() ? std::clamp(record.precision.toInt(), 0, 8) : 2;
    return record.currencySymbol + formattedDecimal(record.rmbprice, digits, true);
}

BVWithdrawalRecordDetailViewModel::DetailOutput BVWithdrawalRecordDetailViewModel::transform(const DetailInput& input) {
    auto* d = d_func();
    using Load = WithdrawalDetailLoad;
    rx::DisposeBag& bag = disposeBag();
    const Services services = m_services;
    const auto rows = d->rows;
    const auto endHeader = baseRefreshInputs.endHeaderRefresh;

    const auto id = input.id.startWith(QString()).shareReplay(1);
    rx::keepRunning(bag, id);
    const auto loads = rx::merge(input.getData, reloadTrigger.asObservable()).map([](const rx::Unit&) { return Load::Load; });
    const auto pulls = baserefreshOutputs.headerRefreshRespond.asObservable().map([](const rx::Unit&) { return Load::Refresh; });
    rx::Observable<Load> live = rx::empty<Load>();
    if (services.withdrawEvents)
        live = services.withdrawEvents()
                   .withLatestFrom(id, [](const BVMarketSocketWithdrawModel& event, const QString& shown) { return !shown.isEmpty() && event.id == shown; })
                   .filter([](bool ours) { return ours; })
                   .map([](bool) { return Load::Live; });
    // Load, pull and live event go through one switch: the newest answer shows.
    const auto asked = rx::merge(loads, pulls, live).share();
    const auto answers = asked.withLatestFrom(id, [](Load kind, const QString& record) { return std::pair{kind, record}; })
                             .flatMapLatest([this, services](const std::pair<Load, QString>& ask) {
                                 auto answer = services.requests->requestJSON(BVEndpoint::withdrawalRecordDetail(ask.second)).asObservable().map(
                                     [](const sys::JSON& json) { return BVWithdrawalRecordModel(json); });
                                 if (ask.first == Load::Load) answer = loading.track(answer);
                                 return error.track(answer).catchError([](const rx::Error&) { return rx::empty<BVWithdrawalRecordModel>(); });
                             });
    // Each ask before the answer it starts, so that a pull is pending when its answer comes.
    bag.insert(rx::merge(asked.map([](Load kind) { return WithdrawalDetailEvent(kind); }),
                         answers.map([](const BVWithdrawalRecordModel& record) { return WithdrawalDetailEvent(record); }))
                   .scan(WithdrawalDetailStep(), &withdrawalDetailStep)
                   .subscribe([rows, endHeader](const WithdrawalDetailStep& step) {
                       if (step.answer) rows.accept(makeDetailRows(*step.answer));
                       if (step.endsPull) endHeader.onNext(rx::Unit());
                   }));
    return {rows.asObservable().filter([](const QList<BVWithdrawalRecordDetailItemModel>& list) { return !list.isEmpty(); })};
}
