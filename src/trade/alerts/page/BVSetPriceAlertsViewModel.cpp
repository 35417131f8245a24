/*
 * Turns the instrument, its quotes and the user's input into what the tab shows, and a confirmed
 * target into a request. Edits from prices, side and text are merged into one TargetState, from
 * which the icon, the direction and the submitted form derive. A confirmation first samples the
 * permission gate: a negative answer asks for the tip, a positive one goes on to the price check
 * and the request. The derived streams are kept running from the start, so a confirmation finds a
 * current value in each.
 */
#include "trade/alerts/page/BVSetPriceAlertsViewModel.h"

#include "base/alert/BVToastService.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "foundation/formatting/NumberText.h"
#include "network/BVAPI.h"
#include "network/BVConsole.h"
#include "network/BVRequestService.h"
#include "rx/SharingScheduler.h"
#include "sys/Localization.h"
#include "trade/alerts/page/BVPriceQuoteChange.h"
#include "trade/endpoints/BVTradeEndpoints.h"

#include <cmath>
#include <functional>

namespace {

// The target typed against the live price of the side shown.
struct TargetState {
    int side = 1;
    std::optional<double> buy, sell;
    QString text;
    std::optional<double> live() const { return side == 1 ? buy : sell; }
    std::optional<double> typed() const { return parsedDouble(text); }
    // No direction for no target, a zero, or the live price itself.
    bool iconHidden() const {
        const auto target = typed();
        return !target || *target == 0 || (live() && *live() == *target);
    }
    // Up when the target is at or above the live price; none before a live price.
    std::optional<bool> isUp() const {
        if (!live()) return std::nullopt;
        // A target that does not parse counts as 0, so with a live price of 1.10 an empty field
        // gives 1.10 <= 0, which is down.
        return *live() <= typed().value_or(0);
    }
};
template <class T, class F> rx::Observable<BVTabEdit<TargetState>> targetEdits(const rx::Observable<T>& values, F apply) {
    return tabEdits<TargetState>(values, apply);
}

// What a confirmation sends.
struct AlertForm {
    QString id;
    TargetState target;
    bool isUp = true;
    int frequency = 1;
};

// Scales, rounds halves away from zero and scales back: 1.236 at 2 digits becomes 123.6, then 124,
// then 1.24.
double roundedTo(double value, int digits) {
    const double scale = std::pow(10.0, digits);
    return std::round(value * scale) / scale;
}

} // namespace

// The spread is taken after rounding, and its absolute value makes the order of the two prices
// irrelevant. At 4 digits, close 1.10504, buy 1.10512 and sale 1.10498 round to 1.1050, 1.1051 and
// 1.1050, giving 1.1050 - 0.0001 = 1.1049.
double BVSetPriceAlertsViewModel::sellReference(const BVTradeDetailsPanelDataModel& panel, int digits) {
    return roundedTo(panel.closePrice, digits) - std::abs(roundedTo(panel.buyPrice, digits) - roundedTo(panel.salePrice, digits));
}

BVSetPriceAlertsViewModel::BVSetPriceAlertsViewModel() : BVSetPriceAlertsViewModel(BVAlertServices::live()) {}
BVSetPriceAlertsViewModel::BVSetPriceAlertsViewModel(BVAlertServices services) : m_services(std::move(services)) {}
// Drops the subscriptions in the body, before any member or base is destroyed, because the request
// pipeline keeps raw pointers to hudLoading and error.
BVSetPriceAlertsViewModel::~BVSetPriceAlertsViewModel() { setDisposeBag(rx::DisposeBag()); }

BVSetPriceAlertsViewModel::PriceAlertsOutput BVSetPriceAlertsViewModel::transform(const PriceAlertsInput& input) {
    auto& bag = disposeBag();
    // A local copy lets the callbacks below capture the services by value instead of reaching
    // through this.
    const BVAlertServices services = m_services;

    // What the instrument, the side and the text show, each kept for a later watcher.
    const auto instrument = [&input](auto field, auto initial) { return input.defaultModel.map(field).startWith(initial).shareReplay(1); };
    const auto name = instrument([](const BVTradeDetailsDefaultModel& m) { return m.name; }, QString());
    const auto id = instrument([](const BVTradeDetailsDefaultModel& m) { return m.id; }, QString());
    const auto digits = instrument([](const BVTradeDetailsDefaultModel& m) { return m.priceDigits; }, 2);
    const auto side = input.priceType.startWith(1).shareReplay(1);
    const auto enabled = input.priceInput.map([](const QString& text) { return !text.isEmpty(); }).startWith(false).shareReplay(1);
    // The direction icon follows every price, side and text change.
    const auto prices = [](TargetState& s, const auto& prices) {
        // Generic over its source, so panel prices and socket quotes share one edit, which leaves
        // side and text alone.
        s.buy = prices.buyPrice;
        s.sell = prices.salePrice;
    };
    const auto target = editedState(rx::merge(targetEdits(input.priceModel, prices), targetEdits(input.socketModel, prices),
                                              targetEdits(input.priceType, [](TargetState& s, int type) { s.side = type; }),
                                              targetEdits(input.priceInput, [](TargetState& s, const QString& text) { s.text = text; })))
                            .shareReplay(1);
    // The direction first: it sees every change made while the target starts.
    const auto isUp = target.compactMap([](const TargetState& s) { return s.isUp(); }).startWith(true).shareReplay(1);
    const auto iconHidden = target.map([](const TargetState& s) { return s.iconHidden(); }).startWith(true).shareReplay(1);
    // The default state gives the form something to combine before the first edit; combineLatest
    // emits nothing until each source has a value.
    const auto latestTarget = target.startWith(TargetState()).shareReplay(1);
    const auto frequency = input.frequencyRelay.startWith(1).shareReplay(1);
    rx::keepRunning(bag, name, id, digits, side, enabled, isUp, iconHidden, latestTarget, frequency);
    const BVQuoteFigures figures = quoteFigures(rx::merge(input.defaultModel.map([](const auto& m) { return BVQuoteEvent(m); }),
                                                          input.priceModel.map([](const auto& p) { return BVQuoteEvent(p); }),
                                                          input.socketModel.map([](const auto& q) { return BVQuoteEvent(q); }),
                                                          input.priceType.map([](int type) { return BVQuoteEvent(BVQuoteSide{type}); })),
                                                &sellReference, bag);

    // The confirmation: the gate, the price check, then one request at a time.
    const ActivityIndicator* hud = &hudLoading;
    const ErrorTracker* errors = &error;
    const BVAlertPermissions permissions = alertPermissions(services, QStringLiteral("4-1"),
                                                            {input.baseEmailPermission, input.basePushPermissions, input.permissionChange,
                                                             input.openAadContinue, input.systemHandle},
                                                            hudLoading, bag);
    // A tap and a resumed permission flow take the same path, each reading the latest gate answer.
    const auto reaches = rx::merge(input.affirmtTrigger, permissions.proceed).withLatestFrom(permissions.reaches).share();
    const auto added = reaches.filter([](bool reach) { return reach; })
                           .withLatestFrom(rx::combineLatest(id, latestTarget, isUp, frequency, [](const QString& i, const TargetState& t, bool up, int f) {
                               return AlertForm{i, t, up, f};
                           }))
                           .filter([services](const AlertForm& form) {
                               // Optionals are compared whole: 1.10 against 1.10 is stopped, a
                               // target without a live price passes, and two empty values count as
                               // equal and are stopped.
                               if (form.target.typed() != form.target.live()) return true;
                               if (services.toast)
                                   services.toast->show(BVToastService::Message, sys::localized(QStringLiteral("设置的价格和当前价格一致，请重新输入")));
                               return false;
                           })
                           .flatMapFirst([=](const AlertForm& form) {
                               // flatMapFirst ignores confirmations while a request is running, so
                               // quick repeated taps do not send it twice.
                               const BVAPI api = BVEndpoint::addPriceAlert(form.id, form.target.side, canonicalDecimalString(form.target.text),
                                                                      form.isUp ? 1 : 0, form.frequency);
                               // The error is tracked before it is swallowed, and swallowed inside
                               // the inner stream: reaching the outer one, it would end it and
                               // later taps would do nothing.
                               return hud->track(trackError(services.requests->requestJSON(api).asObservable(), *errors))
                                   .catchError([](const rx::Error&) { return rx::empty<sys::JSON>(); });
                           })
                           .mapToUnit()
                           .share();
    // This subscription sends the request whether or not addSuccess is watched; share lets the
    // output join it rather than send again.
    rx::keepRunning(bag, added);

    // Filled by position; iconIsHidden, isUp and setButtonEnable are all bool drivers, so the
    // order must follow the struct.
    return {alertTabOutput(name, side, figures),
            iconHidden.asDriverOnErrorComplete(),
            isUp.asDriverOnErrorComplete(),
            digits.asDriverOnErrorComplete(),
            enabled.asDriverOnErrorComplete(),
            reaches.filter([](bool reach) { return !reach; }).mapToUnit().asDriverOnErrorComplete(),
            permissions.openSettings.asDriverOnErrorComplete(),
            added.asDriverOnErrorComplete()};
}
