#pragma once

#include "account/login/BVLoginChain.h"
#include "base/model/BVBaseViewModel.h"
#include "foundation/models/account/BVCodeCredentials.h"

// The current password checked once more before a change of password or contact: Next needs one
// character (a space counts); each check that the server accepts gives the credential of the
// scene. A tap while a check runs replaces it (only the newer answer counts); a refused check gives nothing (the request manager
// says why) and Next stays enabled.
class BVVerifyPasswordViewModel : public BVBaseViewModel {
public:
    struct VerifyInput {
        rx::Observable<QString> password;  // as typed, untrimmed
        rx::Observable<rx::Unit> tigger;
    };
    struct VerifyOutput {
        rx::Observable<bool> buttonEnable;
        rx::Observable<BVCodeCredentials> toDoNext;
    };

    BVVerifyPasswordViewModel(QString scene, BVLoginServices services);
    VerifyOutput transform(const VerifyInput& input);
    const QString& scene() const { return m_scene; }

private:
    QString m_scene;
    BVLoginServices m_services;
};
