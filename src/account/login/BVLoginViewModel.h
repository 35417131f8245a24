#pragma once

#include "account/login/BVLoginChain.h"
#include "base/model/BVBaseViewModel.h"
#include "foundation/models/account/BVCountryModel.h"

// The next step the account step hands on: kind, dialling code and the account as typed.
struct BVLoginNextStep {
    BVLoginType type = BVLoginType::email;
    QString code;
    QString account;
};

// The login screen: the account and its country, the check of the account before the password
// step, and the outside-account sign-in with its post-login chain.
class BVLoginViewModel : public BVBaseViewModel {
public:
    struct LoginV2Input {
        rx::Observable<QString> accountInput;
        rx::Observable<rx::Unit> phoneSelectTrigger;
        rx::Observable<BVCountryModel> countrySelectResult;
        rx::Observable<rx::Unit> nextStepTrigger;
        BVSignInTokens tokens;
    };
    struct LoginV2Output {
        rx::Observable<bool> loginEnable;
        rx::Observable<BVLoginNextStep> nextStep;
        rx::Observable<BVCountryModel> countryModel;
        rx::Observable<QString> pushCountryVC;          // the current country code
        rx::Observable<BVLoginInfoModel> pushTwoStepVerify;
        rx::Observable<rx::Unit> loginSuccess;
    };

    BVLoginViewModel();
    explicit BVLoginViewModel(BVLoginServices services, QString region = {});

    LoginV2Output transform(const LoginV2Input& input);

private:
    BVLoginChain m_chain;
    QString m_region;  // for numbers typed without a dialling code
};
