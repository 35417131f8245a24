#pragma once

#include "account/login/BVLoginChain.h"
#include "base/model/BVBaseViewModel.h"
#include "base/model/BVPasswordRuleOutputs.h"
#include "foundation/models/account/BVCodeCredentials.h"

// The first password of an account that binds its second contact: the rules and the comparison
// of the password change, then the password set and exchanged at once for the credential of the
// binding's scene. The stored user record says "has a password" as soon as the password is set,
// so a retry after a failed exchange only asks for the credential. A tap while a run is in flight
// is ignored.
class BVBindSetNewPasswordViewModel : public BVBaseViewModel {
public:
    struct ResetPasswordInput {
        QString scene;  // "bind_mobile" or "bind_email"
        rx::Observable<QString> password;
        rx::Observable<QString> affirmPwd;
        rx::Observable<rx::Unit> configTrigger;
    };
    struct ResetPasswordOutput : BVPasswordRuleOutputs {
        rx::Observable<BVCodeCredentials> emptyResetSucess;
    };

    explicit BVBindSetNewPasswordViewModel(BVLoginServices services = BVLoginServices::live());
    ResetPasswordOutput transform(const ResetPasswordInput& input);

private:
    BVLoginServices m_services;
};
