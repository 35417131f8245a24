/*
 * Declares the view model that maps the registration inputs to outputs in one transform call, and
 * that holds the chain for outside sign-ins and the phone region.
 */
#pragma once

#include "account/login/BVLoginChain.h"
#include "account/register/BVRegisterCodeHandOver.h"
#include "base/model/BVBaseViewModel.h"
#include "foundation/models/account/BVCountryModel.h"
#include "foundation/models/account/BVStatementModel.h"

// The first step of registration: the account checked on the device, its country, the consent
// boxes, the statement links, and the outside-account sign-in.
class BVRegisterViewModel : public BVBaseViewModel {
public:
    struct RegisterInput {
        rx::Observable<QString> accountInput;
        rx::Observable<rx::Unit> phoneSelectTrigger;
        rx::Observable<BVCountryModel> countrySelectResult;
        rx::Observable<QString> inviteCode;
        rx::Observable<bool> agree;
        rx::Observable<bool> notAmerican;
        rx::Observable<rx::Unit> nextStepTrigger;
        BVSignInTokens tokens;
        rx::Observable<BVStatementType> statementTrigger;
    };
    struct RegisterOutput {
        rx::Observable<bool> buttonEnabled;
        rx::Observable<BVCountryModel> countryModel;
        // Carries the code of the country selected at the time of the tap, or an empty string when
        // none is selected yet.
        rx::Observable<QString> pushCountryVC;
        rx::Observable<RegisterCodeHandOver> pushToNextVC;
        rx::Observable<BVLoginInfoModel> pushTwoStepVerify;
        rx::Observable<rx::Unit> loginSuccess;
        rx::Observable<BVStatementItemModel> openStatement;
    };

    BVRegisterViewModel();
    explicit BVRegisterViewModel(BVLoginServices services, QString region = {});

    RegisterOutput transform(const RegisterInput& input);

private:
    // Declared before m_region, so it is constructed first and receives the view model while the
    // region is still unset.
    BVLoginChain m_chain;
    QString m_region;
};
