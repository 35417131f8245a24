/*
 * Turns the typed password into the results of the rules, and a confirm tap into the creation of
 * the account followed by the chain that runs after a login. The request uses the credential
 * handed over and the referral code known at the time of the tap. State that must outlast one tap,
 * the token and the referral code, is held by the lambdas and not by the class.
 */
#include "account/register/BVRegisterSetPasswordVM.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/rules/PasswordRules.h"
#include "foundation/stores/BVPendingLinksStore.h"
#include "network/BVAPI.h"
#include "rx/BehaviorRelay.h"

BVRegisterSetPasswordVM::BVRegisterSetPasswordVM(BVLoginServices services, rx::BehaviorRelay<std::optional<BVUserModel>> user)
    : m_chain(std::move(services), *this), m_user(std::move(user)) {}

BVRegisterSetPasswordVM::RegisterSetOutput BVRegisterSetPasswordVM::transform(const RegisterSetInput& input) {
    // The empty first value gives the rules a result, and a tap a password, before anything is
    // typed. The replay hands the latest password to each output that subscribes later.
    const rx::Observable<QString> password = input.password.startWith(QString()).shareReplay(1);
    // A referral code from a deep link wins over the one handed over.
    rx::BehaviorRelay<QString> invite{input.inviteCode};
    // No code leaves the relay as it is. With "A1" handed over and "B2" from a link, the request
    // carries "B2", even if the link's code comes after the page has opened.
    disposeBag().insert(m_chain.services().pendingLinks->deepLinkCode().asObservable().subscribe([invite](const std::optional<QString>& code) {
        if (code) invite.accept(*code);
    }));

    // Empty until the account exists. It is shared by pointer so that the inner lambda can fill it
    // and the next tap can read it.
    auto heldToken = std::make_shared<QString>();
    const BVLoginChain chain = m_chain;
    const BVCodeCredentials credential = input.credentialsModel;
    const ActivityIndicator* hud = &hudLoading;
    RegisterSetOutput out;
    out.oneEnable = password.map(passwordLengthRule).distinctUntilChanged();
    out.twoEnable = password.map(passwordLetterRule).distinctUntilChanged();
    out.threeEnable = password.map(passwordDigitRule).distinctUntilChanged();
    out.sureEnable = password.map(passwordRulesHold).distinctUntilChanged();
    // The rules are checked again at the tap, whatever state the button is in. Taps that come
    // while a request or the chain is still running are dropped, so a double tap does not create
    // the account twice. Sharing lets several subscribers use one run.
    out.registerSuccess =
        input.registerTrigger.withLatestFrom(password)
            .filter(passwordRulesHold)
            .flatMapFirst([chain, credential, invite, heldToken, hud](const QString& p) -> rx::Observable<rx::Unit> {
                const BVLoginServices& s = chain.services();
                // A held token means an earlier tap has created the account, so the request is
                // skipped and the token is stored again before the chain runs.
                if (!heldToken->isEmpty()) {
                    s.storeToken(*heldToken);
                    return chain.runPostLoginChain();
                }
                const BVAPI api = BVEndpoint::register_(credential.credentials, p, invite.value(), s.deviceIdentifier());
                return quietRequestJSON(s, api, *hud)
                    .flatMap([chain, heldToken](const sys::JSON& json) -> rx::Observable<rx::Unit> {
                        const BVLoginInfoModel answer(json);
                        // An answer that does not sign the user in ends this run without an event.
                        // The token stays empty, so the next tap sends the request again.
                        if (chain.handleLoginAnswer(answer, QString(), false) != BVLoginChain::Answer::signedIn)
                            return rx::empty<rx::Unit>();
                        *heldToken = answer.token;
                        // The token is held before the chain starts, so that a failure in the
                        // chain still leaves it for the next tap.
                        return chain.runPostLoginChain();
                    });
            })
            .share();
    return out;
}
