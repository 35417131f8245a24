#pragma once

#include "account/login/BVLoginChain.h"
#include "base/model/BVBaseViewModel.h"
#include "base/model/BVPasswordRuleOutputs.h"
#include "foundation/models/account/BVCodeCredentials.h"

#include <optional>

// A new login password typed twice, for a change (with the credential of the password check) or
// for an account's first password (told by the user record's emptyPassword "1"). The three rules
// apply to the new password only; the button needs them and a confirmation; the two texts are
// compared on the tap. A change withdraws the device's push token first and registers it again
// when the change then fails; a first password leaves it registered. A tap while a run is in
// flight is ignored.
class BVChangePasswordViewModel : public BVBaseViewModel {
public:
    struct ResetPasswordInput {
        std::optional<BVCodeCredentials> model;
        rx::Observable<QString> password;
        rx::Observable<QString> affirmPwd;
        rx::Observable<rx::Unit> configTrigger;
    };
    struct ResetPasswordOutput : BVPasswordRuleOutputs {
        rx::Observable<rx::Unit> credentialsExpiresSubject;
        rx::Observable<rx::Unit> emptyResetSucess;  // a first password was set; the record says so
        rx::Observable<rx::Unit> resetSucess;       // the password was changed
    };

    explicit BVChangePasswordViewModel(BVLoginServices services = BVLoginServices::live());
    ResetPasswordOutput transform(const ResetPasswordInput& input);

private:
    BVLoginServices m_services;
};

// The user record in the store marked as having a password (nothing without a record).
void markPasswordSet(const BVLoginServices& services);
