#pragma once

#include "account/login/BVLoginChain.h"
#include "base/model/BVBaseViewModel.h"
#include "foundation/models/account/BVCodeCredentials.h"

// The recovery code step, by SMS or by e-mail: the first code goes as the screen opens (event
// "resetpwd"); a checked code gives the credential of the reset.
class BVForgotPasswordCodeViewModel : public BVBaseViewModel {
public:
    struct CodeInput {
        BVLoginType type = BVLoginType::mobile;
        QString account;  // as the first step hands it over ("44-7400123456" for a phone)
        rx::Observable<QString> code;
        rx::Observable<rx::Unit> sendCodeSubject;
        rx::Observable<rx::Unit> nextTigerSubject;
    };
    struct CodeOutput {
        rx::Observable<QString> account;  // shown masked
        rx::Observable<bool> nextEnable;
        rx::Observable<rx::Unit> startCountdown;
        rx::Observable<BVCodeCredentials> pushToNext;
    };

    BVForgotPasswordCodeViewModel();
    explicit BVForgotPasswordCodeViewModel(BVLoginServices services);

    CodeOutput transform(const CodeInput& input);

private:
    BVLoginServices m_services;
};
