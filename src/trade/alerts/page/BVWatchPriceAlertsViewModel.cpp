/*
 * Holds the alert form as one state, a current and a saved setting, and turns taps on the save
 * button into a server write. The stored model, the user's edits and finished saves all fold into
 * that state, and the form's outputs and its change flag derive from it. A tap passes the identity
 * check, then the notification gate, then the request, and a gate that stops it emits an output of
 * its own. A successful save feeds back into the state it was read from.
 */
#include "trade/alerts/page/BVWatchPriceAlertsViewModel.h"

#include "base/model/ActivityIndicator.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/Rounding.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "rx/SharingScheduler.h"
#include "shared/market/BVTradeGate.h"
#include "sys/Localization.h"
#include "trade/alerts/page/BVPriceQuoteChange.h"
#include "trade/endpoints/BVTradeEndpoints.h"

#include <cmath>
#include <functional>

namespace {

using Setting = BVWatchPriceAlertsViewModel::Setting;

// The setting being edited and the one the server holds.
struct WatchSettings {
    Setting current, saved;
};
// Fixes the state type, so streams of different value types become one edit type that rx::merge
// can join.
template <class T, class F> rx::Observable<BVTabEdit<WatchSettings>> settingEdits(const rx::Observable<T>& values, F apply) {
    return tabEdits<WatchSettings>(values, apply);
}

} // namespace

// When side, frequency and rise agree, only range can differ. Otherwise the difference counts only
// if a condition is on in either setting: side 2 against a saved side 1, with rise and range off
// in both, gives false.
bool BVWatchPriceAlertsViewModel::isChange(const Setting& c, const Setting& s) {
    if (c.side == s.side && c.frequency == s.frequency && c.rise == s.rise) return c.range != s.range;
    return c.rise || c.range || s.rise || s.range;
}

BVWatchPriceAlertsViewModel::Setting BVWatchPriceAlertsViewModel::fromStored(const BVWatchAlertsModel& model) {
    Setting s;
    s.side = int(strictInteger(model.priceType).value_or(1));
    if (model.priceType.isEmpty()) s.side = 1;
    // Each flag is a search for its digit, so "1,2" turns both on and an empty text neither;
    // tipType writes the same form back.
    s.rise = model.tipType.contains(QLatin1Char('1'));
    s.range = model.tipType.contains(QLatin1Char('2'));
    s.frequency = model.frequency;
    return s;
}

QString BVWatchPriceAlertsViewModel::tipType(bool rise, bool range) {
    if (rise && range) return QStringLiteral("1,2");
    if (rise) return QStringLiteral("1");
    if (range) return QStringLiteral("2");
    return {};
}

BVWatchPriceAlertsViewModel::BVWatchPriceAlertsViewModel() : BVWatchPriceAlertsViewModel(BVAlertServices::live()) {}
BVWatchPriceAlertsViewModel::BVWatchPriceAlertsViewModel(BVAlertServices services) : m_services(std::move(services)) {}
BVWatchPriceAlertsViewModel::~BVWatchPriceAlertsViewModel() { setDisposeBag(rx::DisposeBag()); }

BVWatchPriceAlertsViewModel::AlertOutput BVWatchPriceAlertsViewModel::transform(const AlertInput& input) {
    // Closes the loop from the request to settings: the save pushes the setting it sent, which
    // becomes the new saved half of the state.
    rx::PublishSubject<Setting> savedSetting;
    auto& bag = disposeBag();
    const BVAlertServices services = m_services;

    // The stored setting, each edit, and a saved setting once the server has it.
    const auto settings =
        editedState(rx::merge(
                        settingEdits(input.alertModel, [](WatchSettings& s, const BVWatchAlertsModel& m) { s.current = s.saved = fromStored(m); }),
                        settingEdits(input.priceType, [](WatchSettings& s, int side) { s.current.side = side; }),
                        settingEdits(input.riseIsOpen, [](WatchSettings& s, bool on) { s.current.rise = on; }),
                        settingEdits(input.priceIsOpen, [](WatchSettings& s, bool on) { s.current.range = on; }),
                        settingEdits(input.frequencyRelay, [](WatchSettings& s, const QString& f) { s.current.frequency = f; }),
                        settingEdits(savedSetting.asObservable(), [](WatchSettings& s, const Setting& sent) { s.saved = sent; })))
            .startWith(WatchSettings())
            .shareReplay(1);
    const auto name = input.defaultModel.map([](const BVTradeDetailsDefaultModel& m) { return m.name; }).startWith(QString()).shareReplay(1);
    const auto id = input.defaultModel.map([](const BVTradeDetailsDefaultModel& m) { return m.id; }).startWith(QString()).shareReplay(1);
    rx::keepRunning(bag, settings, name, id);
    // The stored side and a chosen one show their next price in the colour of its change.
    const auto sideOf = [](const BVWatchAlertsModel& m) { return BVQuoteEvent(BVQuoteSide{fromStored(m).side}); };
    // Five sources become one event stream, so prices and side changes reach quoteFigures in
    // order. The function after them takes the close less the gap between buy and sale, whatever
    // the side: close 100, buy 100.5 and sale 100 give 99.5.
    const BVQuoteFigures figures = quoteFigures(rx::merge(input.defaultModel.map([](const auto& m) { return BVQuoteEvent(m); }),
                                                          input.alertModel.map(sideOf),
                                                          input.priceModel.map([](const auto& p) { return BVQuoteEvent(p); }),
                                                          input.socketModel.map([](const auto& q) { return BVQuoteEvent(q); }),
                                                          input.priceType.map([](int side) { return BVQuoteEvent(BVQuoteSide{side}); })),
                                                [](const BVTradeDetailsPanelDataModel& p, int) { return p.closePrice - std::abs(p.buyPrice - p.salePrice); },
                                                bag);

    // The save: a user, the identity gate (a newer attempt replaces one waiting for the status),
    // the notification gate, then the request; the save writes at the server, so a tap that gets
    // this far while a request runs is dropped.
    const ActivityIndicator* hud = &hudLoading;
    const BVAlertPermissions permissions = alertPermissions(services, QStringLiteral("3-1"),
                                                            {input.baseEmailPermission, input.basePushPermissions, input.permissionChange,
                                                             input.openAadContinue, input.systemHandle},
                                                            hudLoading, bag);
    // A proceed from the permission flow runs the same path as a tap. The result is shared because
    // two chains read it, and each would otherwise run the identity check again.
    const auto status = rx::merge(input.affirmtTrigger, permissions.proceed)
                            .flatMapLatest([=](const rx::Unit&) {
                                // Without a session the tap ends here, with no request and no
                                // output.
                                if (!services.session) return rx::empty<QString>();
                                return checkIdentity(*services.requests, *services.session, *hud);
                            })
                            .share();
    // Statuses other than "1" leave through openVerifytipVC instead. withLatestFrom emits nothing
    // while permissions.reaches has not yet produced a value.
    const auto reaches = status.filter([](const QString& s) { return s == QLatin1String("1"); })
                             .withLatestFrom(permissions.reaches)
                             .share();
    // The form is read when the gates have passed, not at the tap, so an edit made during the
    // identity check is still sent.
    const auto saved = reaches.filter([](bool reach) { return reach; })
                           .withLatestFrom(rx::combineLatest(id, settings, [](const QString& i, const WatchSettings& s) { return std::pair{i, s.current}; }))
                           .flatMapFirst([=](const std::pair<QString, Setting>& form) {
                               const auto [instrument, sent] = form;
                               // With both conditions off tipType is empty, so switching the alert
                               // off uses this same request.
                               const BVAPI api = BVEndpoint::priceWatchSet(instrument, sent.side, tipType(sent.rise, sent.range), sent.frequency);
                               // The error is caught inside flatMapFirst: a failed request ends
                               // only its own attempt, leaves the saved setting as it was, and a
                               // later tap can try again.
                               return hud->track(services.requests->requestJSON(api).asObservable())
                                   .map([=](const sys::JSON&) {
                                       // The setting sent is stored, not the current one. If range
                                       // is switched on while the request runs, saved keeps it off
                                       // and isChange stays true for that edit.
                                       savedSetting.onNext(sent);
                                       return std::pair{instrument, sent.rise && sent.range};
                                   })
                                   .catchError([](const rx::Error&) { return rx::empty<std::pair<QString, bool>>(); });
                           })
                           .share();
    rx::keepRunning(bag, saved);

    const auto shown = [&settings](auto field) { return settings.map(field).asDriverOnErrorComplete(); };
    // Filled by position: the base part first, then the drivers in the order AlertOutput declares
    // them. Several share a type, so two swapped lines would still compile.
    return {alertTabOutput(name, settings.map([](const WatchSettings& s) { return s.current.side; }), figures),
            shown([](const WatchSettings& s) { return s.current.rise; }),
            shown([](const WatchSettings& s) { return s.current.range; }),
            shown([](const WatchSettings& s) { return s.current.frequency; }),
            shown([](const WatchSettings& s) { return isChange(s.current, s.saved); }),
            status.filter([](const QString& s) { return s != QLatin1String("1"); }).asDriverOnErrorComplete(),
            reaches.filter([](bool reach) { return !reach; }).mapToUnit().asDriverOnErrorComplete(),
            permissions.openSettings.asDriverOnErrorComplete(),
            saved.asDriverOnErrorComplete()};
}
