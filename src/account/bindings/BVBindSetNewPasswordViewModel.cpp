/*
 * Turns a confirm tap into up to two chained requests, one that sets the password and one that
 * trades it for a credential. Each tap samples the latest text of both boxes, and a flag shared by
 * the runs of one transform call decides whether the first request is still needed.
 */
#include "account/bindings/BVBindSetNewPasswordViewModel.h"

#include "account/bindings/BVChangePasswordViewModel.h"
#include "account/endpoints/BVAccountEndpoints.h"
#include "base/alert/BVToastService.h"
#include "base/model/ActivityIndicator.h"
#include "sys/Localization.h"

BVBindSetNewPasswordViewModel::BVBindSetNewPasswordViewModel(BVLoginServices services) : m_services(std::move(services)) {}

BVBindSetNewPasswordViewModel::ResetPasswordOutput BVBindSetNewPasswordViewModel::transform(const ResetPasswordInput& input) {
    // The empty first value lets combineLatest produce a pair before both boxes have been edited.
    // Without it a tap made before then would be dropped.
    const rx::Observable<QString> password = input.password.startWith(QString()).shareReplay(1);
    const rx::Observable<QString> affirm = input.affirmPwd.startWith(QString()).shareReplay(1);
    const BVLoginServices s = m_services;
    const QString scene = input.scene;
    const ActivityIndicator* hud = &hudLoading;
    // The closures copy the pointer, not the bool, so a later tap sees what an earlier one stored.
    auto passwordSet = std::make_shared<bool>(false);

    ResetPasswordOutput out;
    out.bindRules(password, affirm);
    out.emptyResetSucess =
        input.configTrigger
            .withLatestFrom(rx::combineLatest(password, affirm, [](const QString& p, const QString& a) { return std::pair{p, a}; }))
            .flatMapFirst([=](const std::pair<QString, QString>& typed) -> rx::Observable<BVCodeCredentials> {
                if (typed.first != typed.second) {
                    if (s.toast) s.toast->show(BVToastService::Message, sys::localized(QStringLiteral("前后密码输入不一致")));
                    // An empty stream completes at once, which lets flatMapFirst accept the next
                    // tap.
                    return rx::empty<BVCodeCredentials>();
                }
                const rx::Observable<BVCodeCredentials> credential =
                    quietRequestJSON(s, BVEndpoint::passwordToCredential(scene, typed.first), *hud).map([](const sys::JSON& json) {
                        return BVCodeCredentials(json);
                    });
                if (*passwordSet) return credential;
                // The flag changes only when this request emits, so a failed attempt leaves it
                // false and the next tap sets the password again.
                return quietRequest(s, BVEndpoint::setPassWord(typed.first, typed.second), *hud).flatMap([s, passwordSet, credential](const rx::Unit&) {
                    *passwordSet = true;
                    markPasswordSet(s);
                    return credential;
                });
            })
            .share();
    return out;
}
