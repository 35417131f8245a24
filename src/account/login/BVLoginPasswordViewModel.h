#pragma once

#include "account/login/BVLoginChain.h"
#include "base/model/BVBaseViewModel.h"

// The password step: account and password in one request; a token finishes the login, an answer
// without one opens the code step.
class BVLoginPasswordViewModel : public BVBaseViewModel {
public:
    struct LoginPasswordInput {
        BVLoginType loginType = BVLoginType::mobile;
        QString code;     // the dialling code, maybe with "+"
        QString account;  // the number without dialling code, or the e-mail address
        rx::Observable<QString> password;
        rx::Observable<rx::Unit> forgetTrigger;
        rx::Observable<rx::Unit> nextStep;
    };
    struct LoginPasswordOutput {
        rx::Observable<bool> nextStepEnable;
        rx::Observable<BVLoginInfoModel> pushTwoStepVerify;
        rx::Observable<std::pair<BVLoginType, QString>> pushForgetVC;
        rx::Observable<rx::Unit> loginSuccess;
    };

    BVLoginPasswordViewModel();
    explicit BVLoginPasswordViewModel(BVLoginServices services);

    // The account as the server names it: "44-7400123456" for a phone, the address for an e-mail.
    static QString accountText(BVLoginType type, const QString& code, const QString& account);

    LoginPasswordOutput transform(const LoginPasswordInput& input);

private:
    BVLoginChain m_chain;
};
