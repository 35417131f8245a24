#include "account/login/BVLoginCodeViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "account/login/BVCodeStep.h"
#include "base/model/ActivityIndicator.h"
#include "network/BVAPI.h"

BVLoginCodeViewModel::BVLoginCodeViewModel() : BVLoginCodeViewModel(BVLoginServices::live()) {}

BVLoginCodeViewModel::BVLoginCodeViewModel(BVLoginServices services) : m_chain(std::move(services), *this) {}

BVLoginCodeViewModel::SMSOutput BVLoginCodeViewModel::transform(const SMSInput& input) {
    const BVLoginInfoModel record = input.loginInfoModel;
    const BVLoginChain chain = m_chain;
    const BVLoginServices s = m_chain.services();
    const ActivityIndicator* hud = &hudLoading;
    const BVCodeStep::Output step = BVCodeStep::wire({input.code, input.sendCodeSubject, input.nextTigerSubject}, [s, record, hud] {
        const BVAPI api = record.twoStepVerify == BVLoginType::mobile ? BVEndpoint::sendSms(record.account, QStringLiteral("login"))
                                                                       : BVEndpoint::sendEms(record.account, QStringLiteral("login"));
        return quietRequest(s, api, *hud);
    });
    SMSOutput out;
    out.nextEnable = step.nextEnable;
    out.startCountdown = step.startCountdown;
    out.loginSuccess = step.submits
                           .flatMapFirst([chain, record](const QString& code) {
                               return chain.signIn(BVEndpoint::twoStepcredentialsLogin(record.credentials, code,
                                                                                  chain.services().deviceIdentifier()),
                                                   QString(), false);
                           })
                           .mapToUnit();
    return out;
}
