/*
 * Checks a tap on the confirm button and sends the password reset. transform pairs the tap with
 * both fields, tests the credential's expiry, compares the two entries and then sends the request,
 * preceded by an unBindFCM call when the user is logged in. The screen learns of an expired
 * credential and of a completed reset through two outputs, while a mismatch reaches neither. The
 * streams point at hudLoading, a member, so the view model has to outlive them.
 */
#include "account/register/BVResetPasswordViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "base/alert/BVToastService.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/device/BVClock.h"
#include "network/BVAPISession.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/Localization.h"

BVResetPasswordViewModel::BVResetPasswordViewModel()
    : BVResetPasswordViewModel(BVLoginServices::live(), [] { return isLoggedIn(); }) {}

BVResetPasswordViewModel::BVResetPasswordViewModel(BVLoginServices services, std::function<bool()> loggedIn)
    : m_services(std::move(services)), m_isLoggedIn(std::move(loggedIn)) {}

BVResetPasswordViewModel::ResetPasswordOutput BVResetPasswordViewModel::transform(const ResetPasswordInput& input) {
    // The empty start value gives combineLatest a pair before anything is typed, and the replay
    // hands later subscribers the latest text.
    const rx::Observable<QString> password = input.password.startWith(QString()).shareReplay(1);
    const rx::Observable<QString> affirm = input.affirmPwd.startWith(QString()).shareReplay(1);
    const BVCodeCredentials credential = input.model;
    const BVLoginServices s = m_services;
    const auto loggedIn = m_isLoggedIn;
    const ActivityIndicator* hud = &hudLoading;

    // Each tap: expired, mismatched or sent.
    enum class ResetTap { expired, sent };
    // flatMapFirst ignores taps while a request is running, and share lets both outputs watch the
    // same request instead of sending one each.
    const auto taps =
        input.configTrigger
            .withLatestFrom(rx::combineLatest(password, affirm, [](const QString& p, const QString& a) { return std::pair{p, a}; }))
            .flatMapFirst([=](const std::pair<QString, QString>& pa) -> rx::Observable<ResetTap> {
                // Expiry is tested first, so an expired credential leads to neither a mismatch
                // toast nor a request.
                if (checkCredentialsExpiry(credential.expiretime, s.clock->secondsSinceEpoch())) return rx::just(ResetTap::expired);
                // Form C makes equal-looking input compare equal: a single "é" matches "e"
                // followed by a combining accent.
                if (pa.first.normalized(QString::NormalizationForm_C) != pa.second.normalized(QString::NormalizationForm_C)) {
                    if (s.toast) s.toast->show(BVToastService::Message, sys::localized(QStringLiteral("前后密码输入不一致")));
                    return rx::empty<ResetTap>();
                }
                const rx::Observable<rx::Unit> reset =
                    quietRequest(s, BVEndpoint::resetPassword(credential.credentials, pa.first, pa.second), *hud);
                // loggedIn is asked at each tap, not once, and reset is subscribed to when
                // unBindFCM emits.
                const rx::Observable<rx::Unit> sent =
                    loggedIn() ? quietRequest(s, BVEndpoint::unBindFCM(), *hud).flatMap([reset](const rx::Unit&) { return reset; })
                               : reset;
                return sent.map([](const rx::Unit&) { return ResetTap::sent; });
            })
            .share();
    ResetPasswordOutput out;
    out.bindRules(password, affirm);
    out.credentialsExpiresSubject = taps.filter([](ResetTap t) { return t == ResetTap::expired; }).mapToUnit();
    out.resetSucess = taps.filter([](ResetTap t) { return t == ResetTap::sent; }).mapToUnit();
    return out;
}
