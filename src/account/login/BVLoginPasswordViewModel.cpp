/*
 * Turns the password step's inputs into streams: whether the next button is enabled, a push of the
 * code step, a finished login, and a push of recovery. The account text is worked out once per
 * transform call. Each accepted tap then goes through the sign-in chain, and its single outcome is
 * split by whether it carries a second step.
 */
#include "account/login/BVLoginPasswordViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "account/login/BVLoginAccount.h"
#include "network/BVAPI.h"

BVLoginPasswordViewModel::BVLoginPasswordViewModel() : BVLoginPasswordViewModel(BVLoginServices::live()) {}

BVLoginPasswordViewModel::BVLoginPasswordViewModel(BVLoginServices services) : m_chain(std::move(services), *this) {}

QString BVLoginPasswordViewModel::accountText(BVLoginType type, const QString& code, const QString& account) {
    return type == BVLoginType::mobile ? phoneAccountText(code, account) : account;
}

BVLoginPasswordViewModel::LoginPasswordOutput BVLoginPasswordViewModel::transform(const LoginPasswordInput& input) {
    const QString accountText = BVLoginPasswordViewModel::accountText(input.loginType, input.code, input.account);
    const bool mobile = input.loginType == BVLoginType::mobile;
    // The empty start value gives the button a disabled state and gives withLatestFrom a value
    // before anything is typed; the replay lets both readers share one subscription.
    const rx::Observable<QString> password = input.password.startWith(QString()).shareReplay(1);
    const BVLoginChain chain = m_chain;
    // Taps with an empty password are dropped here too, whatever the button shows. flatMapFirst
    // ignores further taps while a sign-in is still running, so a double tap sends one request.
    const auto outcomes = input.nextStep.withLatestFrom(password)
                              .filter([](const QString& p) { return !p.isEmpty(); })
                              .flatMapFirst([chain, accountText, mobile](const QString& p) {
                                  // Just one of the first two arguments is filled: the phone
                                  // account for a mobile login, otherwise the address. The device
                                  // identifier is read at each accepted tap.
                                  const BVAPI api = BVEndpoint::twoStepLogin(mobile ? accountText : QString(),
                                                                        mobile ? QString() : accountText, p,
                                                                        chain.services().deviceIdentifier());
                                  return chain.signIn(api, QString(), true);
                              })
                              .share();
    const BVLoginType type = input.loginType;
    LoginPasswordOutput out;
    out.nextStepEnable = password.map([](const QString& p) { return !p.isEmpty(); }).distinctUntilChanged();
    // Both outputs read the shared outcomes; without share() each subscriber would start its own
    // sign-in for the same tap.
    out.pushTwoStepVerify = outcomes.compactMap([](const BVSignInOutcome& o) { return o.twoStep; });
    out.loginSuccess = outcomes.filter([](const BVSignInOutcome& o) { return !o.twoStep; }).mapToUnit();
    out.pushForgetVC = input.forgetTrigger.map([type, accountText](const rx::Unit&) { return std::pair{type, accountText}; });
    return out;
}
