#include "trade/alerts/BVPriceAlertsViewModel.h"

#include "foundation/records/BVNotificationSettingModel.h"
#include "network/BVAPI.h"
#include "network/BVConsole.h"
#include "network/BVRequestService.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/BVQuoteFeed.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "trade/endpoints/BVTradeEndpoints.h"

namespace {

struct PriceAlertsPage {
    BVTradeDetailsDefaultModel basics;
    BVTradeDetailsPanelDataModel price;
    BVWatchAlertsModel watch;
    QList<BVNotificationSettingModel> groups;
};

// The e-mail and push flags of the group `id`; a group the answer lacks leaves them as they are.
void readGroup(const QList<BVNotificationSettingModel>& groups, const QString& id, const rx::BehaviorRelay<bool>& email,
               const rx::BehaviorRelay<bool>& push) {
    for (const BVNotificationSettingModel& group : groups) {
        if (group.id != id) continue;
        for (const BVNotificationSettingItemModel& option : group.options) {
            const bool on = option.value == QLatin1String("1");
            if (option.type == QLatin1String("email")) email.accept(on);
            else push.accept(on);
        }
        return;
    }
}

template <class T> rx::Driver<T> presentValues(const rx::BehaviorRelay<std::optional<T>>& relay) {
    return relay.asObservable().compactMap([](const std::optional<T>& v) { return v; }).asDriverOnErrorComplete();
}

} // namespace

BVPriceAlertsViewModel::BVPriceAlertsViewModel() : BVPriceAlertsViewModel(BVAlertServices::live()) {}
BVPriceAlertsViewModel::BVPriceAlertsViewModel(BVAlertServices services) : m_services(std::move(services)) {}
BVPriceAlertsViewModel::~BVPriceAlertsViewModel() {
    BVConsole::print(QStringLiteral("释放了"));
    setDisposeBag(rx::DisposeBag());
}

BVPriceAlertsViewModel::PriceAlertsOutput BVPriceAlertsViewModel::transform(const PriceAlertsInput& input) {
    rx::BehaviorRelay<bool> system{false}, email{false}, push{false}, alertEmail{false}, alertPush{false}, banner{true};
    rx::BehaviorRelay<QString> futureId{QString()}, quoteCode{QString()};
    rx::BehaviorRelay<std::optional<BVTradeDetailsDefaultModel>> basics{std::nullopt};
    rx::BehaviorRelay<std::optional<BVTradeDetailsPanelDataModel>> price{std::nullopt};
    rx::BehaviorRelay<std::optional<BVMarketSocketModel>> live{std::nullopt};
    rx::BehaviorRelay<std::optional<BVWatchAlertsModel>> watch{std::nullopt};
    rx::PublishSubject<rx::Unit> openSettings, edit;
    auto& bag = disposeBag();
    const BVAlertServices services = m_services;

    bag.insert(input.permissionChange.bind(system));
    bag.insert(rx::combineLatest(email.asObservable(), push.asObservable(), system.asObservable(),
                                 [](bool e, bool p, bool s) { return e && !(p && s); })
                   .bind(banner));
    bag.insert(input.openPermission.subscribe([push, system, edit, openSettings](const rx::Unit&) {
        if (!push.value()) edit.onNext({});
        if (!system.value()) openSettings.onNext({});
    }));
    // Switching push on writes at the server: a tap while it runs is dropped.
    bag.insert(edit.asObservable()
                   .flatMapFirst([services](const rx::Unit&) {
                       return services.requests->requestJSON(BVEndpoint::editPermission(QStringLiteral("4-1"), QStringLiteral("1")))
                           .asObservable()
                           .catchError([](const rx::Error&) { return rx::empty<sys::JSON>(); });
                   })
                   .subscribe([this, services, push](const sys::JSON&) {
                       showToastSoon(services, 0, sys::localized(QStringLiteral("推送通知已打开")), disposeBag());
                       push.accept(true);
                   }));
    bag.insert(input.futureId.bind(futureId));

    const ErrorTracker* errors = &error;
    const ActivityIndicator* inline_ = &loading;
    const auto tracked = [services, errors, inline_](const BVAPI& api) {
        return inline_->track(trackError(services.requests->requestJSON(api).asObservable(), *errors));
    };
    bag.insert(rx::merge(input.getData, reloadTrigger.asObservable())
                   .flatMapLatest([futureId, tracked, services, errors, inline_](const rx::Unit&) {
                       const QString id = futureId.value();
                       auto groups = inline_->track(trackError(
                           services.requests->requestList(BVEndpoint::noticePermission(QStringLiteral("3,4"))).asObservable(), *errors));
                       return rx::combineLatest(tracked(BVEndpoint::protocolBasicInfo(id)), tracked(BVEndpoint::protocolPrice(id)),
                                                tracked(BVEndpoint::priceWatchDetail(id)), groups,
                                                [](const sys::JSON& b, const sys::JSON& p, const sys::JSON& w, const QList<sys::JSON>& g) {
                                                    PriceAlertsPage page{BVTradeDetailsDefaultModel(b), BVTradeDetailsPanelDataModel(p),
                                                                         BVWatchAlertsModel(w), {}};
                                                    for (const sys::JSON& group : g) page.groups.append(BVNotificationSettingModel(group));
                                                    return page;
                                                })
                           .take(1)
                           .catchError([](const rx::Error&) { return rx::empty<PriceAlertsPage>(); });
                   })
                   .subscribe([=](const PriceAlertsPage& page) {
                       quoteCode.accept(page.basics.quoteCode);
                       basics.accept(page.basics);
                       price.accept(page.price);
                       watch.accept(page.watch);
                       readGroup(page.groups, QStringLiteral("4"), email, push);
                       readGroup(page.groups, QStringLiteral("3"), alertEmail, alertPush);
                   }));
    const std::shared_ptr<BVQuoteFeed> feed = services.quoteFeed;
    bag.insert(quoteCode.subscribe([feed](const QString& code) { feed->setTemporaryCodes({code}); }));
    bag.insert(feed->quotes()
                   .withLatestFrom(quoteCode.asObservable(),
                                   [](const BVMarketSocketModel& q, const QString& code) {
                                       return !code.isEmpty() && q.quoteCode == code ? std::optional(q) : std::nullopt;
                                   })
                   .filter([](const std::optional<BVMarketSocketModel>& q) { return q.has_value(); })
                   .bind(live));

    return {banner.asDriver(),
            openSettings.asObservable().asDriverOnErrorComplete(),
            email.asDriver(),
            push.asDriver(),
            alertEmail.asDriver(),
            alertPush.asDriver(),
            presentValues(basics),
            presentValues(price),
            presentValues(live),
            presentValues(watch)};
}
