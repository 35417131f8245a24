/*
 * Keeps the market-watch alert setting being edited beside the one last saved, and saves the
 * edited one on confirmation. Inputs write into a shared WatchState; showSetting then publishes
 * the setting and whether it differs, while quoteStep moves the price figures. A save passes the
 * identity check and the notification gate before the request, and its success makes the sent
 * setting the saved one. The stored form of the conditions is read by fromStored and written by
 * tipType, so the two must stay in step.
 */
#include "trade/alerts/BVWatchPriceAlertsViewModel.h"

#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/Rounding.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "rx/SharingScheduler.h"
#include "shared/market/BVTradeGate.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "trade/alerts/BVPriceQuoteChange.h"
#include "trade/endpoints/BVTradeEndpoints.h"

namespace {

struct WatchState {
    QString id;
    int digits = 2;
    // The first is what the controls show, the second what the server is known to hold; changed is
    // derived from the pair.
    BVWatchPriceAlertsViewModel::Setting current, saved;
    std::optional<double> refBuy, refSell, liveBuy, liveSell;
    BVQuoteFigures figures;
    std::optional<double> live() const { return current.side == 1 ? liveBuy : liveSell; }
    std::optional<double> reference() const { return current.side == 1 ? refBuy : refSell; }
};

} // namespace

// With side, frequency and rise equal, only range decides. Otherwise a difference counts only if a
// condition is on in either setting: moving from side 1 to side 2 with rise and range off in both
// is no change, but with rise on it is one.
bool BVWatchPriceAlertsViewModel::isChange(const Setting& c, const Setting& s) {
    if (c.side == s.side && c.frequency == s.frequency && c.rise == s.rise) return c.range != s.range;
    return c.rise || c.range || s.rise || s.range;
}

BVWatchPriceAlertsViewModel::Setting BVWatchPriceAlertsViewModel::fromStored(const BVWatchAlertsModel& model) {
    Setting s;
    s.side = int(strictInteger(model.priceType).value_or(1));
    // Makes an empty side 1 whatever strictInteger gives for empty text; unreadable text has
    // already become 1 above.
    if (model.priceType.isEmpty()) s.side = 1;
    // Each condition is looked up by its digit, so "1,2" turns both on and an empty text leaves
    // both off.
    s.rise = model.tipType.contains(QLatin1Char('1'));
    s.range = model.tipType.contains(QLatin1Char('2'));
    s.frequency = model.frequency;
    return s;
}

// The reverse of fromStored: both conditions give "1,2", and none gives an empty string.
QString BVWatchPriceAlertsViewModel::tipType(bool rise, bool range) {
    if (rise && range) return QStringLiteral("1,2");
    if (rise) return QStringLiteral("1");
    if (range) return QStringLiteral("2");
    return {};
}

BVWatchPriceAlertsViewModel::BVWatchPriceAlertsViewModel() : BVWatchPriceAlertsViewModel(BVAlertServices::live()) {}
BVWatchPriceAlertsViewModel::BVWatchPriceAlertsViewModel(BVAlertServices services) : m_services(std::move(services)) {}
// Ends the subscriptions while hudLoading still exists, since the save chain keeps a raw pointer
// to it.
BVWatchPriceAlertsViewModel::~BVWatchPriceAlertsViewModel() { setDisposeBag(rx::DisposeBag()); }

BVWatchPriceAlertsViewModel::AlertOutput BVWatchPriceAlertsViewModel::transform(const AlertInput& input) {
    auto state = std::make_shared<WatchState>();
    rx::BehaviorRelay<QString> name{QString()}, frequency{QStringLiteral("1")};
    rx::BehaviorRelay<int> side{1};
    rx::BehaviorRelay<bool> rise{false}, range{false}, changed{false};
    rx::BehaviorRelay<bool> email{false}, push{false}, system{false};
    rx::PublishSubject<QString> verify;
    rx::PublishSubject<rx::Unit> openTip, openSettings, proceed;
    rx::PublishSubject<std::pair<QString, bool>> saved;
    auto& bag = disposeBag();
    const BVAlertServices services = m_services;

    // To be called after every edit of current or saved, as the outputs do not follow the state by
    // themselves.
    const auto showSetting = [=] {
        side.accept(state->current.side);
        rise.accept(state->current.rise);
        range.accept(state->current.range);
        frequency.accept(state->current.frequency);
        changed.accept(isChange(state->current, state->saved));
    };
    const auto quoteStep = [=] {
        const auto live = state->live();
        const auto reference = state->reference();
        // Socket quotes bring no reference, so until the first panel model there is nothing to
        // step.
        if (!live || !reference) return;
        state->figures.step(*live, *reference, state->digits);
    };

    bag.insert(input.defaultModel.subscribe([=](const BVTradeDetailsDefaultModel& m) {
        state->id = m.id;
        state->digits = m.priceDigits;
        name.accept(m.name);
    }));
    bag.insert(input.alertModel.subscribe([=](const BVWatchAlertsModel& m) {
        // Both copies take the loaded setting, so changed turns false and edits not yet saved are
        // replaced.
        state->current = state->saved = fromStored(m);
        state->figures.lastShown.reset();
        showSetting();
        quoteStep();
    }));
    bag.insert(input.priceModel.subscribe([=](const BVTradeDetailsPanelDataModel& p) {
        state->refBuy = p.closePrice;
        // The sell reference is the close less the spread, unrounded here: close 10, buy 10.5 and
        // sell 10.3 give 10 - 0.2 = 9.8.
        state->refSell = p.closePrice - std::abs(p.buyPrice - p.salePrice);
        state->liveBuy = p.buyPrice;
        state->liveSell = p.salePrice;
        quoteStep();
    }));
    bag.insert(input.socketModel.subscribe([=](const BVMarketSocketModel& q) {
        state->liveBuy = q.buyPrice;
        state->liveSell = q.salePrice;
        quoteStep();
    }));
    bag.insert(input.priceType.subscribe([=](int type) {
        // Reset before the step, so that figures of the other side are not carried over.
        state->figures.lastShown.reset();
        state->current.side = type;
        showSetting();
        quoteStep();
    }));
    bag.insert(input.riseIsOpen.subscribe([=](bool on) {
        state->current.rise = on;
        showSetting();
    }));
    bag.insert(input.priceIsOpen.subscribe([=](bool on) {
        state->current.range = on;
        showSetting();
    }));
    bag.insert(input.frequencyRelay.subscribe([=](const QString& f) {
        state->current.frequency = f;
        showSetting();
    }));
    bag.insert(input.baseEmailPermission.bind(email));
    bag.insert(input.basePushPermissions.bind(push));
    bag.insert(input.permissionChange.bind(system));

    // The save: a user, the identity gate (a newer attempt replaces one waiting for the status),
    // the notification gate, then the request; the save writes at the server, so a tap that gets
    // this far while a request runs is dropped.
    const ActivityIndicator* hud = &hudLoading;
    bag.insert(rx::merge(input.affirmtTrigger, proceed.asObservable())
                   .flatMapLatest([=](const rx::Unit&) {
                       // Without a session the attempt ends here with no event at all.
                       if (!services.session) return rx::empty<bool>();
                       return checkIdentity(*services.requests, *services.session, *hud).map([=](const QString& status) {
                           // A status other than "1" is reported through verify, and the false
                           // returned below then stops the attempt at the filter.
                           if (status != QLatin1String("1")) verify.onNext(status);
                           return status == QLatin1String("1");
                       });
                   })
                   .filter([=](bool verified) {
                       if (!verified) return false;
                       // Email is enough by itself; push counts only together with the system
                       // permission. An attempt resumed through proceed runs the identity check
                       // again before it gets here.
                       if (email.value() || (push.value() && system.value())) return true;
                       openTip.onNext({});
                       return false;
                   })
                   .flatMapFirst([=](bool) {
                       // Id and setting are copied at sending, because the user can go on editing
                       // during the request. If rise is sent and range is switched on meanwhile,
                       // the reply stores rise alone as saved and changed stays true.
                       const QString id = state->id;
                       const Setting sent = state->current;
                       const BVAPI api = BVEndpoint::priceWatchSet(id, sent.side, tipType(sent.rise, sent.range), sent.frequency);
                       // A failure becomes an empty result inside this inner stream: saved keeps
                       // its old value and the chain stays alive for the next tap.
                       return hud->track(services.requests->requestJSON(api).asObservable())
                           .map([=](const sys::JSON&) {
                               state->saved = sent;
                               showSetting();
                               // The flag tells the receiver whether both conditions were on in
                               // the setting that was sent.
                               return std::pair{id, sent.rise && sent.range};
                           })
                           .catchError([](const rx::Error&) { return rx::empty<std::pair<QString, bool>>(); });
                   })
                   .subscribe([saved](const std::pair<QString, bool>& result) { saved.onNext(result); }));

    // The prompt's answer switches push alerts on and/or sends the user to the system settings.
    bindPermissionAnswers(services, QStringLiteral("3-1"), input.openAadContinue, input.systemHandle, hudLoading, push, system,
                          openSettings, proceed, bag);

    // Drivers made from relays replay their current value to a new subscriber; those made from
    // subjects deliver only events that follow the subscription.
    return {alertTabOutput(name, side, state->figures),
            rise.asDriver(),
            range.asDriver(),
            frequency.asDriver(),
            changed.asDriver(),
            verify.asObservable().asDriverOnErrorComplete(),
            openTip.asObservable().asDriverOnErrorComplete(),
            openSettings.asObservable().asDriverOnErrorComplete(),
            saved.asObservable().asDriverOnErrorComplete()};
}
