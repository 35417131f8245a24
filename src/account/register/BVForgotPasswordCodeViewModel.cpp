/*
 * Ties the shared code-step wiring to the "resetpwd" event: one credential step serves both
 * sending and checking, so a code is checked for the account and event it was sent for.
 */
#include "account/register/BVForgotPasswordCodeViewModel.h"

#include "account/login/BVCodeStep.h"
#include "account/register/BVRegisterCodeViewModel.h"

BVForgotPasswordCodeViewModel::BVForgotPasswordCodeViewModel() : BVForgotPasswordCodeViewModel(BVLoginServices::live()) {}

BVForgotPasswordCodeViewModel::BVForgotPasswordCodeViewModel(BVLoginServices services) : m_services(std::move(services)) {}

BVForgotPasswordCodeViewModel::CodeOutput BVForgotPasswordCodeViewModel::transform(const CodeInput& input) {
    const BVCredentialStep step{input.type, input.account, QStringLiteral("resetpwd")};
    const BVLoginServices s = m_services;
    // A plain pointer to a member: the streams built here must not run after this view model is
    // gone.
    const ActivityIndicator* hud = &hudLoading;
    const BVCodeStep::Output codeStep = BVCodeStep::wire({input.code, input.sendCodeSubject, input.nextTigerSubject},
                                                         [s, step, hud] { return sendCredentialCode(s, step, *hud); });
    CodeOutput out;
    // An empty account emits nothing, so the subscriber is not called with blank text.
    out.account = input.account.isEmpty() ? rx::empty<QString>() : rx::just(input.account);
    out.nextEnable = codeStep.nextEnable;
    out.startCountdown = codeStep.startCountdown;
    out.pushToNext =
        codeStep.submits.flatMapFirst([s, step, hud](const QString& code) { return checkCredentialCode(s, step, code, *hud); });
    return out;
}
