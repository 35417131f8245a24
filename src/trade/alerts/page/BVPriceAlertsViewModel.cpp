/*
 * Turns page loads, permission reads and banner taps into the outputs that the price-alerts page
 * binds to. Each load sends four requests as one batch, and the parts of its answer are split into
 * replaying streams. The notification flags come from the same batch, start as false and, together
 * with the system permission, decide whether the banner shows. The loaded quote code selects which
 * live quotes pass through. Everything transform starts lives in the dispose bag, which the
 * destructor replaces to end it.
 */
#include "trade/alerts/page/BVPriceAlertsViewModel.h"

#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "foundation/models/account/BVNotificationSettingModel.h"
#include "network/BVAPI.h"
#include "network/BVConsole.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/BVQuoteFeed.h"
#include "sys/Localization.h"
#include "trade/endpoints/BVTradeEndpoints.h"

namespace {

// The answers of one whole batch, so that the page's parts always come from the same load.
struct PriceAlertsPage {
    BVTradeDetailsDefaultModel basics;
    BVTradeDetailsPanelDataModel price;
    BVWatchAlertsModel watch;
    QList<BVNotificationSettingModel> groups;
};

// The flag of the group `id`'s e-mail option (`email`) or of its other options; none when the
// group or the option is missing.
std::optional<bool> groupFlag(const QList<BVNotificationSettingModel>& groups, const QString& id, bool email) {
    std::optional<bool> flag;
    for (const BVNotificationSettingModel& group : groups) {
        if (group.id != id) continue;
        // The comparison picks the e-mail option when `email` is true and every other type when it
        // is false. If several options match, the last one decides; a value other than "1" counts
        // as off.
        for (const BVNotificationSettingItemModel& option : group.options)
            if ((option.type == QLatin1String("email")) == email) flag = option.value == QLatin1String("1");
        // Only the first group with this id is looked at.
        break;
    }
    return flag;
}

// One load of the page, under the loading cover; a failed request loads nothing.
rx::Observable<PriceAlertsPage> pageLoad(const BVAlertServices& services, const QString& id, const ActivityIndicator& cover,
                                         const ErrorTracker& errors) {
    const auto tracked = [&](const auto& answer) { return cover.track(trackError(answer.asObservable(), errors)); };
    // One request fetches both groups, "3" and "4", that transform later picks apart with
    // groupFlag.
    const auto groups = tracked(requestRecords<BVNotificationSettingModel>(*services.requests, BVEndpoint::noticePermission(QStringLiteral("3,4"))));
    // The combination gives nothing until all four requests have answered, so the page is never
    // filled in part. A failure is reported to `errors` inside `tracked` and then ends this load
    // as an empty stream; if it passed on as an error, it would end the page stream and no later
    // reload could work.
    return rx::combineLatest(tracked(requestRecord<BVTradeDetailsDefaultModel>(*services.requests, BVEndpoint::protocolBasicInfo(id))),
                             tracked(requestRecord<BVTradeDetailsPanelDataModel>(*services.requests, BVEndpoint::protocolPrice(id))),
                             tracked(requestRecord<BVWatchAlertsModel>(*services.requests, BVEndpoint::priceWatchDetail(id))), groups,
                             [](const BVTradeDetailsDefaultModel& b, const BVTradeDetailsPanelDataModel& p, const BVWatchAlertsModel& w,
                                const QList<BVNotificationSettingModel>& g) { return PriceAlertsPage{b, p, w, g}; })
        .take(1)
        .catchError([](const rx::Error&) { return rx::empty<PriceAlertsPage>(); });
}

} // namespace

BVPriceAlertsViewModel::BVPriceAlertsViewModel() : BVPriceAlertsViewModel(BVAlertServices::live()) {}
BVPriceAlertsViewModel::BVPriceAlertsViewModel(BVAlertServices services) : m_services(std::move(services)) {}
// Replacing the bag ends the subscriptions made by transform while the members still exist; one of
// them captures `this`.
BVPriceAlertsViewModel::~BVPriceAlertsViewModel() {
    BVConsole::print(QStringLiteral("释放了"));
    setDisposeBag(rx::DisposeBag());
}

BVPriceAlertsViewModel::PriceAlertsOutput BVPriceAlertsViewModel::transform(const PriceAlertsInput& input) {
    rx::PublishSubject<rx::Unit> pushSwitchedOn;
    auto& bag = disposeBag();
    const BVAlertServices services = m_services;
    // Both pointers lead into this object and are used at every load, so the page stream must not
    // outlive the view model.
    const ErrorTracker* errors = &error;
    const ActivityIndicator* inline_ = &loading;

    // The page: one batch per load, a newer load abandoning the one still running.
    const auto futureId = input.futureId.startWith(QString()).shareReplay(1);
    const auto page = rx::merge(input.getData, reloadTrigger.asObservable())
                          .withLatestFrom(futureId)
                          .flatMapLatest([services, errors, inline_](const QString& id) { return pageLoad(services, id, *inline_, *errors); })
                          .share();
    // The page's parts and flags, each kept from its last answer; a group an answer lacks keeps its flags.
    const auto part = [&page](auto field) { return page.map(field).shareReplay(1); };
    const auto quoteCode = page.map([](const PriceAlertsPage& p) { return p.basics.quoteCode; }).startWith(QString()).shareReplay(1);
    const auto basics = part([](const PriceAlertsPage& p) { return p.basics; });
    const auto price = part([](const PriceAlertsPage& p) { return p.price; });
    const auto watch = part([](const PriceAlertsPage& p) { return p.watch; });
    const auto flag = [&page](const char* group, bool email) {
        return page.compactMap([id = QString::fromLatin1(group), email](const PriceAlertsPage& p) { return groupFlag(p.groups, id, email); });
    };
    // The false at the start lets the combinations below give a value before the first load and
    // the first permission read.
    const auto initially = [](const rx::Observable<bool>& flags) { return flags.startWith(false).shareReplay(1); };
    const auto email = initially(flag("4", true));
    // Two sources set this flag: each loaded page and a successful switch-on from the banner. The
    // later one wins, so a reload that still reports "off" turns it off again.
    const auto push = initially(rx::merge(flag("4", false), pushSwitchedOn.asObservable().map([](const rx::Unit&) { return true; })));
    const auto alertEmail = initially(flag("3", true));
    const auto alertPush = initially(flag("3", false));
    const auto system = initially(input.permissionChange);
    // Shown when e-mail alerts are on but push cannot arrive. With e-mail on, push on and the
    // system permission missing, it is true && !(true && false), so it shows; with e-mail off it
    // stays hidden whatever the others say.
    const auto banner = rx::combineLatest(email, push, system, [](bool e, bool p, bool s) { return e && !(p && s); }).shareReplay(1);

    // The instrument's live quotes, once the page has told which.
    const std::shared_ptr<BVQuoteFeed> feed = services.quoteFeed;
    bag.insert(quoteCode.subscribe([feed](const QString& code) { feed->setTemporaryCodes({code}); }));
    const auto live = feed->quotes()
                          .withLatestFrom(quoteCode,
                                          [](const BVMarketSocketModel& q, const QString& code) {
                                              // Before the first load the code is empty and no
                                              // quote passes; afterwards only quotes of the page's
                                              // own instrument do.
                                              return !code.isEmpty() && q.quoteCode == code ? std::optional(q) : std::nullopt;
                                          })
                          .compactMap([](const std::optional<BVMarketSocketModel>& q) { return q; })
                          .shareReplay(1);
    // These subscriptions keep the streams connected without a watcher, so a load fired right
    // after transform returns is not missed and its answers are there to replay.
    rx::keepRunning(bag, futureId, basics, price, watch, email, push, alertEmail, alertPush, system, banner, live);

    // The banner's button switches push on, a tap while that runs dropped, and opens the system
    // settings when the system does not allow it.
    const auto enable = input.openPermission.withLatestFrom(rx::combineLatest(push, system)).share();
    bag.insert(enable.filter([](const auto& flags) { return !std::get<0>(flags); })
                   .flatMapFirst([services](const auto&) {
                       return services.requests->requestJSON(BVEndpoint::editPermission(QStringLiteral("4-1"), QStringLiteral("1")))
                           .asObservable()
                           .catchError([](const rx::Error&) { return rx::empty<sys::JSON>(); });
                   })
                   .subscribe([this, services, pushSwitchedOn](const sys::JSON&) {
                       showToastSoon(services, 0, sys::localized(QStringLiteral("推送通知已打开")), disposeBag());
                       // Updates the push flag without a reload. With the permission granted, the
                       // banner condition becomes false at once and the banner goes away.
                       pushSwitchedOn.onNext({});
                   }));

    // The values are matched to PriceAlertsOutput by position. Many neighbours share a type, so a
    // swapped pair would still compile; keep both orders the same.
    return {banner.asDriverOnErrorComplete(),
            enable.filter([](const auto& flags) { return !std::get<1>(flags); }).mapToUnit().asDriverOnErrorComplete(),
            email.asDriverOnErrorComplete(),
            push.asDriverOnErrorComplete(),
            alertEmail.asDriverOnErrorComplete(),
            alertPush.asDriverOnErrorComplete(),
            basics.asDriverOnErrorComplete(),
            price.asDriverOnErrorComplete(),
            live.asDriverOnErrorComplete(),
            watch.asDriverOnErrorComplete()};
}
