#pragma once

#include "base/model/BVBaseViewModel.h"
#include "foundation/models/account/BVLoginInfoModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "rx/BehaviorRelay.h"

#include <optional>

// The first step of password recovery: which account will be verified. Opened by the password
// step it is the one typed there; opened by the route, the signed-in user's (e-mail first).
class BVForgotPasswordViewModel : public BVBaseViewModel {
public:
    struct ForgotPasswordInput {
        std::optional<BVLoginType> loginType;
        QString account;
        rx::Observable<rx::Unit> nextTrigger;
    };
    struct ForgotPasswordOutput {
        rx::Observable<std::pair<BVLoginType, QString>> showInfo;
        rx::Observable<std::pair<BVLoginType, QString>> pushToNext;
    };

    // With the store's user (made where the folder's screens are registered).
    BVForgotPasswordViewModel();
    // `user` is the signed-in user's record.
    explicit BVForgotPasswordViewModel(rx::BehaviorRelay<std::optional<BVUserModel>> user);

    ForgotPasswordOutput transform(const ForgotPasswordInput& input);

private:
    rx::BehaviorRelay<std::optional<BVUserModel>> m_user;
};
