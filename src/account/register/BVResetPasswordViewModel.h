#pragma once

#include "account/login/BVLoginChain.h"
#include "base/model/BVBaseViewModel.h"
#include "base/model/BVPasswordRuleOutputs.h"
#include "foundation/models/account/BVCodeCredentials.h"

// The new password of a recovery: the three rules, the confirmation, the credential's expiry, and
// the reset (a signed-in user's cloud-messaging token is withdrawn first).
class BVResetPasswordViewModel : public BVBaseViewModel {
public:
    struct ResetPasswordInput {
        BVCodeCredentials model;
        rx::Observable<QString> password;
        rx::Observable<QString> affirmPwd;
        rx::Observable<rx::Unit> configTrigger;
    };
    struct ResetPasswordOutput : BVPasswordRuleOutputs {
        rx::Observable<rx::Unit> credentialsExpiresSubject;
        rx::Observable<rx::Unit> resetSucess;
    };

    BVResetPasswordViewModel();
    // The credential expires by the services' clock; `isLoggedIn` says whether a token is stored.
    BVResetPasswordViewModel(BVLoginServices services, std::function<bool()> isLoggedIn);

    ResetPasswordOutput transform(const ResetPasswordInput& input);

private:
    BVLoginServices m_services;
    std::function<bool()> m_isLoggedIn;
};
