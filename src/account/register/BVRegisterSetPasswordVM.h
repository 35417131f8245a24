#pragma once

#include "account/login/BVLoginChain.h"
#include "base/model/BVBaseViewModel.h"
#include "foundation/models/account/BVCodeCredentials.h"
#include "rx/BehaviorRelay.h"

#include <optional>

struct BVUserModel;

// The last step of registration: a password that meets the three rules creates the account and
// signs the user in.
//
// The account is created once per credential. When the chain after it fails, a new confirm runs
// only the chain again, with the token kept in memory; leaving the screen drops it, and the user
// signs in with what they typed.
class BVRegisterSetPasswordVM : public BVBaseViewModel {
public:
    struct RegisterSetInput {
        BVCodeCredentials credentialsModel;
        QString inviteCode;
        rx::Observable<QString> password;
        rx::Observable<rx::Unit> registerTrigger;
    };
    struct RegisterSetOutput {
        rx::Observable<bool> oneEnable, twoEnable, threeEnable, sureEnable;
        rx::Observable<rx::Unit> registerSuccess;
    };

    // With the app's services and the store's user (made where the folder's screens are registered).
    BVRegisterSetPasswordVM();
    // `user` is the relay of the user record the chain signs in (the session of `services`).
    BVRegisterSetPasswordVM(BVLoginServices services, rx::BehaviorRelay<std::optional<BVUserModel>> user);

    RegisterSetOutput transform(const RegisterSetInput& input);
    // The signed-in user's record, read once the account is made.
    const rx::BehaviorRelay<std::optional<BVUserModel>>& user() const { return m_user; }

private:
    BVLoginChain m_chain;
    rx::BehaviorRelay<std::optional<BVUserModel>> m_user;
};
