/*
 * Sends and checks verification codes, and builds the registration step on top of that. The two
 * free functions take the event from the credential step, so other flows can use them with their
 * own event. In transform, the shared wiring turns taps into sends and submits, and each checked
 * code leaves paired with the invite code.
 */
#include "account/register/BVRegisterCodeViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "account/login/BVCodeStep.h"
#include "account/login/BVLoginAccount.h"
#include "network/BVAPI.h"
#include "network/BVJSONAble.h"

// Chooses SMS for a phone and e-mail otherwise; the request's progress is reported to hud, which
// must outlive it.
rx::Observable<rx::Unit> sendCredentialCode(const BVLoginServices& s, const BVCredentialStep& step, const ActivityIndicator& hud) {
    const BVAPI api = step.type == BVLoginType::mobile ? BVEndpoint::sendSms(step.account, step.event)
                                                        : BVEndpoint::sendEms(step.account, step.event);
    return quietRequest(s, api, hud);
}

rx::Observable<BVCodeCredentials> checkCredentialCode(const BVLoginServices& s, const BVCredentialStep& step,
                                                      const QString& code, const ActivityIndicator& hud) {
    const bool mobile = step.type == BVLoginType::mobile;
    // The endpoint has separate places for e-mail and phone. Only the one matching the type is
    // filled: for a phone the e-mail is empty and the account goes second.
    const BVAPI api = BVEndpoint::registerCredential(step.event, mobile ? QString() : step.account, mobile ? step.account : QString(),
                                                code, loginTypeRaw(step.type));
    return quietRequestJSON(s, api, hud).map([](const sys::JSON& json) { return BVCodeCredentials(json); });
}

BVRegisterCodeViewModel::BVRegisterCodeViewModel() : BVRegisterCodeViewModel(BVLoginServices::live()) {}

BVRegisterCodeViewModel::BVRegisterCodeViewModel(BVLoginServices services) : m_services(std::move(services)) {}

BVRegisterCodeViewModel::RegisterCodeOutput BVRegisterCodeViewModel::transform(const RegisterCodeInput& input) {
    const RegisterCodeHandOver h = input.handOver;
    // Built once and captured by both send and check, so they agree on account and event. For a
    // phone, the joined text is used, the same form that the screen shows.
    const BVCredentialStep step{h.loginType,
                                h.loginType == BVLoginType::mobile ? phoneAccountText(h.countryCode, h.account) : h.account,
                                QStringLiteral("register")};
    const BVLoginServices s = m_services;
    // The functions below hold this plain pointer, so their streams must end before the view model
    // does.
    const ActivityIndicator* hud = &hudLoading;
    const BVCodeStep::Output codeStep = BVCodeStep::wire({input.captcha, input.sendCodeSubject, input.nextTigerSubject},
                                                         [s, step, hud] { return sendCredentialCode(s, step, *hud); });
    RegisterCodeOutput out;
    out.nextEnable = codeStep.nextEnable;
    out.startCountdown = codeStep.startCountdown;
    const QString invite = h.inviteCode;
    // Submits made during a running check are ignored, so repeated taps cannot open the next
    // screen twice for one check. The invite code does not go into the check; it is only passed
    // along with the result.
    out.pushNextVC = codeStep.submits
                         .flatMapFirst([s, step, hud](const QString& code) { return checkCredentialCode(s, step, code, *hud); })
                         .map([invite](const BVCodeCredentials& c) { return std::pair{c, invite}; });
    return out;
}
