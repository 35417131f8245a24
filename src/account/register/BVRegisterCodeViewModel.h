#pragma once

#include "account/login/BVLoginChain.h"
#include "account/register/BVRegisterViewModel.h"
#include "base/model/BVBaseViewModel.h"
#include "foundation/models/account/BVCodeCredentials.h"

// The registration's code step: a code for the event "register" (first sent on a tap), checked
// for a credential of the scene "register".
class BVRegisterCodeViewModel : public BVBaseViewModel {
public:
    struct RegisterCodeInput {
        RegisterCodeHandOver handOver;
        rx::Observable<QString> captcha;
        rx::Observable<rx::Unit> sendCodeSubject;
        rx::Observable<rx::Unit> nextTigerSubject;
    };
    struct RegisterCodeOutput {
        rx::Observable<bool> nextEnable;
        rx::Observable<rx::Unit> startCountdown;
        rx::Observable<std::pair<BVCodeCredentials, QString>> pushNextVC;  // credential, referral code
    };

    BVRegisterCodeViewModel();
    explicit BVRegisterCodeViewModel(BVLoginServices services);

    RegisterCodeOutput transform(const RegisterCodeInput& input);

private:
    BVLoginServices m_services;
};

// A code step of registration or recovery: sends the codes of `event` and checks them for a
// credential of the same scene. `account` is the server's form (a phone as "44-7400123456").
struct BVCredentialStep {
    BVLoginType type = BVLoginType::email;
    QString account;
    QString event;  // "register" or "resetpwd"
};
class ActivityIndicator;
rx::Observable<rx::Unit> sendCredentialCode(const BVLoginServices& s, const BVCredentialStep& step, const ActivityIndicator& hud);
rx::Observable<BVCodeCredentials> checkCredentialCode(const BVLoginServices& s, const BVCredentialStep& step,
                                                      const QString& code, const ActivityIndicator& hud);
