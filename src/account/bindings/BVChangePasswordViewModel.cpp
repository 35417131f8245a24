/*
 * Turns a confirm tap into one of three outcomes, an expired credential, a changed password or a
 * first password, and exposes each as its own stream. The stored user record picks the path, and
 * an account marked as having no password skips the credential checks. A change first unbinds the
 * push token, then sends the new password, and binds the token again if that fails.
 */
#include "account/bindings/BVChangePasswordViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "base/alert/BVToastService.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/device/BVClock.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVOutsideServicesStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/Localization.h"

// Edits a copy of the stored user and publishes it through accept, so the session's relay carries
// the new record. Without a stored user it does nothing.
void markPasswordSet(const BVLoginServices& services) {
    std::optional<BVUserModel> user = services.session->userModel().value();
    if (!user) return;
    user->emptyPassword = QStringLiteral("0");
    services.session->userModel().accept(user);
}

BVChangePasswordViewModel::BVChangePasswordViewModel(BVLoginServices services) : m_services(std::move(services)) {}

BVChangePasswordViewModel::ResetPasswordOutput BVChangePasswordViewModel::transform(const ResetPasswordInput& input) {
    const rx::Observable<QString> password = input.password.startWith(QString()).shareReplay(1);
    const rx::Observable<QString> affirm = input.affirmPwd.startWith(QString()).shareReplay(1);
    const BVLoginServices s = m_services;
    const std::optional<BVCodeCredentials> model = input.model;
    // Points at a member, so the closures that keep it must not run after this view model is
    // destroyed.
    const ActivityIndicator* hud = &hudLoading;

    enum class Result { expired, changed, firstSet };
    // Shared because three outputs filter this stream. Otherwise each subscriber would start its
    // own requests for the same tap.
    const auto taps =
        input.configTrigger
            .withLatestFrom(rx::combineLatest(password, affirm, [](const QString& p, const QString& a) { return std::pair{p, a}; }))
            .flatMapFirst([=](const std::pair<QString, QString>& typed) -> rx::Observable<Result> {
                const std::optional<BVUserModel> user = s.session->userModel().value();
                // Read again at each tap, so after markPasswordSet the next tap takes the
                // credential path. A missing user also counts as having a password.
                const bool firstPassword = user && user->emptyPassword == QLatin1String("1");
                if (!firstPassword) {
                    if (!model) return rx::empty<Result>();
                    // Checked before the comparison, so an expired credential is reported even
                    // when the two entries differ.
                    if (checkCredentialsExpiry(model->expiretime, s.clock->secondsSinceEpoch())) return rx::just(Result::expired);
                }
                if (typed.first != typed.second) {
                    if (s.toast) s.toast->show(BVToastService::Message, sys::localized(QStringLiteral("前后密码输入不一致")));
                    return rx::empty<Result>();
                }
                if (firstPassword) {
                    return quietRequest(s, BVEndpoint::setPassWord(typed.first, typed.second), *hud).map([s](const rx::Unit&) {
                        markPasswordSet(s);
                        return Result::firstSet;
                    });
                }
                // The model holds a value here, since a missing one has already returned and the
                // first-password path has ended above.
                const BVAPI change = BVEndpoint::changePassword(model->credentials, typed.first, typed.second);
                // A failed change registers the withdrawn push token again.
                const rx::Observable<Result> changed = trackActivity(
                    rx::deferred([s, change, hud] {
                        // Deferred, so the change is requested only on subscription, after the
                        // token has been unbound.
                        return s.requests->requestJSON(change).asObservable().map([](const sys::JSON&) { return Result::changed; })
                            .catchError([s, hud](const rx::Error&) {
                                // Even a successful rebind ends in an empty stream, so a failed
                                // change produces no outcome and triggers none of the three
                                // outputs.
                                return quietRequest(s, BVEndpoint::addFCMToken(s.outsideServices->FCMToken(), s.pushRegistrationID(), s.language()),
                                                    *hud)
                                    .flatMap([](const rx::Unit&) { return rx::empty<Result>(); });
                            });
                    }),
                    *hud);
                // The change is subscribed to only when the unbind emits a value.
                return quietRequest(s, BVEndpoint::unBindFCM(), *hud).flatMap([changed](const rx::Unit&) { return changed; });
            })
            .share();
    ResetPasswordOutput out;
    out.bindRules(password, affirm);
    out.credentialsExpiresSubject = taps.filter([](Result r) { return r == Result::expired; }).mapToUnit();
    out.emptyResetSucess = taps.filter([](Result r) { return r == Result::firstSet; }).mapToUnit();
    out.resetSucess = taps.filter([](Result r) { return r == Result::changed; }).mapToUnit();
    return out;
}
