#pragma once

#include "account/login/BVLoginChain.h"
#include "base/model/BVBaseViewModel.h"

// The login's second step: a code sent to the channel the server named, checked together with
// the pending login's credential; a token finishes the login.
class BVLoginCodeViewModel : public BVBaseViewModel {
public:
    struct SMSInput {
        BVLoginInfoModel loginInfoModel;
        rx::Observable<QString> code;
        rx::Observable<rx::Unit> sendCodeSubject;
        rx::Observable<rx::Unit> nextTigerSubject;
    };
    struct SMSOutput {
        rx::Observable<bool> nextEnable;
        rx::Observable<rx::Unit> startCountdown;
        rx::Observable<rx::Unit> loginSuccess;
    };

    BVLoginCodeViewModel();
    explicit BVLoginCodeViewModel(BVLoginServices services);

    SMSOutput transform(const SMSInput& input);

private:
    BVLoginChain m_chain;
};
