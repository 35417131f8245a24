/*
 * Turns the inputs of the set-price tab into drivers and sends a price alert when the user
 * confirms. The subscriptions made in transform share one SetPriceState, and refresh derives the
 * direction, the icon and the change figures from it. A confirmation passes the notification gate,
 * then the check against the current price, and goes out built from the state at that moment. The
 * default model should come before the panel prices, because the sell reference is rounded with
 * the digits known when the panel arrives.
 */
#include "trade/alerts/BVSetPriceAlertsViewModel.h"

#include "base/alert/BVToastService.h"
#include "foundation/formatting/NumberText.h"
#include "network/BVAPI.h"
#include "network/BVConsole.h"
#include "network/BVRequestService.h"
#include "rx/SharingScheduler.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "trade/alerts/BVPriceQuoteChange.h"
#include "trade/endpoints/BVTradeEndpoints.h"

#include <cmath>

namespace {

// Everything the tab keeps between events; touched on the main thread only.
struct SetPriceState {
    QString id;
    int digits = 2;
    int side = 1;
    QString text;
    int frequency = 1;
    std::optional<double> buy, sell, close, sellRef;
    BVQuoteFigures figures;
    // Side 1 reads the buy price, any other value the sell price; the result is empty until a
    // quote has arrived.
    std::optional<double> live() const { return side == 1 ? buy : sell; }
    std::optional<double> reference() const { return side == 1 ? close : sellRef; }
};

// Rounds halves away from zero by scaling: 1.236 with 2 digits becomes 123.6, then 124, then 1.24.
double roundedTo(double value, int digits) {
    const double scale = std::pow(10.0, digits);
    return std::round(value * scale) / scale;
}

} // namespace

// Lowers the close by the spread, rounding each price first: close 10.00, buy 10.123 and sell
// 10.101 with 2 digits give 10.00 - |10.12 - 10.10| = 9.98.
double BVSetPriceAlertsViewModel::sellReference(const BVTradeDetailsPanelDataModel& panel, int digits) {
    return roundedTo(panel.closePrice, digits) - std::abs(roundedTo(panel.buyPrice, digits) - roundedTo(panel.salePrice, digits));
}

BVSetPriceAlertsViewModel::BVSetPriceAlertsViewModel() : BVSetPriceAlertsViewModel(BVAlertServices::live()) {}
BVSetPriceAlertsViewModel::BVSetPriceAlertsViewModel(BVAlertServices services) : m_services(std::move(services)) {}
// Swapping in an empty bag ends the subscriptions before hudLoading and error go away; the
// confirmation chain holds raw pointers to both.
BVSetPriceAlertsViewModel::~BVSetPriceAlertsViewModel() { setDisposeBag(rx::DisposeBag()); }

BVSetPriceAlertsViewModel::PriceAlertsOutput BVSetPriceAlertsViewModel::transform(const PriceAlertsInput& input) {
    auto state = std::make_shared<SetPriceState>();
    rx::BehaviorRelay<QString> name{QString()};
    rx::BehaviorRelay<int> side{1}, digits{2};
    rx::BehaviorRelay<bool> iconHidden{true}, isUp{true}, enabled{false};
    rx::BehaviorRelay<bool> email{false}, push{false}, system{false};
    rx::PublishSubject<rx::Unit> openTip, openSettings, added, continued;
    auto& bag = disposeBag();
    const BVAlertServices services = m_services;

    // The direction icon and the change figures follow every price and text change.
    const auto refresh = [=](bool liveChanged) {
        const std::optional<double> live = state->live();
        const std::optional<double> typed = parsedDouble(state->text);
        // With a live price of 1.10, typing 1.20 gives up and typing 1.05 gives down. A missing
        // text counts as 0 here, and the next line hides the icon in that case.
        if (live) isUp.accept(*live <= typed.value_or(0));
        iconHidden.accept(!typed || *typed == 0 || (live && *live == *typed));
        const std::optional<double> reference = state->reference();
        // Typing moves only the icon. The figures step on quote and side changes, once both the
        // live price and the reference are known, so socket quotes ahead of the first panel stop
        // here.
        if (!liveChanged || !live || !reference) return;
        state->figures.step(*live, *reference, state->digits);
    };

    bag.insert(input.defaultModel.subscribe([=](const BVTradeDetailsDefaultModel& m) {
        state->id = m.id;
        state->digits = m.priceDigits;
        name.accept(m.name);
        digits.accept(m.priceDigits);
    }));
    bag.insert(input.priceModel.subscribe([=](const BVTradeDetailsPanelDataModel& panel) {
        state->close = panel.closePrice;
        state->sellRef = sellReference(panel, state->digits);
        state->buy = panel.buyPrice;
        state->sell = panel.salePrice;
        refresh(true);
    }));
    bag.insert(input.socketModel.subscribe([=](const BVMarketSocketModel& quote) {
        state->buy = quote.buyPrice;
        state->sell = quote.salePrice;
        refresh(true);
    }));
    bag.insert(input.priceType.subscribe([=](int type) {
        // Cleared before refresh, so that the first step for the new side does not start from the
        // figure last shown for the other.
        state->figures.lastShown.reset();
        state->side = type;
        side.accept(type);
        refresh(true);
    }));
    bag.insert(input.priceInput.subscribe([=](const QString& text) {
        state->text = text;
        enabled.accept(!text.isEmpty());
        refresh(false);
    }));
    bag.insert(input.frequencyRelay.subscribe([state](int f) { state->frequency = f; }));
    bag.insert(input.baseEmailPermission.bind(email));
    bag.insert(input.basePushPermissions.bind(push));
    bag.insert(input.permissionChange.bind(system));

    // The confirmation: the gate, the price check, then one request at a time.
    const ActivityIndicator* hud = &hudLoading;
    const ErrorTracker* errors = &error;
    bag.insert(rx::merge(input.affirmtTrigger, continued.asObservable())
                   .filter([=](const rx::Unit&) {
                       // Email alone is enough, while push also needs the system permission.
                       // Events from continued enter above this gate, so they are tested again.
                       if (email.value() || (push.value() && system.value())) return true;
                       openTip.onNext({});
                       return false;
                   })
                   .filter([=](const rx::Unit&) {
                       // Two optionals are compared, so an unreadable text while no quote is known
                       // also counts as equal and is refused.
                       if (parsedDouble(state->text) != state->live()) return true;
                       if (services.toast)
                           services.toast->show(BVToastService::Message, sys::localized(QStringLiteral("设置的价格和当前价格一致，请重新输入")));
                       return false;
                   })
                   .flatMapFirst([=](const rx::Unit&) {
                       const BVAPI api = BVEndpoint::addPriceAlert(state->id, state->side, canonicalDecimalString(state->text),
                                                              isUp.value() ? 1 : 0, state->frequency);
                       // The error is tracked first and then turned into an empty result inside
                       // the inner stream, so a failed request ends alone and later taps still get
                       // through.
                       return hud->track(trackError(services.requests->requestJSON(api).asObservable(), *errors))
                           .catchError([](const rx::Error&) { return rx::empty<sys::JSON>(); });
                   })
                   .subscribe([added](const sys::JSON&) { added.onNext({}); }));

    // The prompt's answer switches push alerts on and/or sends the user to the system settings.
    bindPermissionAnswers(services, QStringLiteral("4-1"), input.openAadContinue, input.systemHandle, hudLoading, push, system,
                          openSettings, continued, bag);

    return {alertTabOutput(name, side, state->figures),
            iconHidden.asDriver(),
            isUp.asDriver(),
            digits.asDriver(),
            enabled.asDriver(),
            openTip.asObservable().asDriverOnErrorComplete(),
            openSettings.asObservable().asDriverOnErrorComplete(),
            added.asObservable().asDriverOnErrorComplete()};
}
