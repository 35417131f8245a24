#include "support/SignedInUser.h"

#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "rx/BehaviorRelay.h"
#include "sys/JSON.h"

namespace bvtest {

void acceptUserRecord(BVSessionStore& session, const QJsonObject& record) { session.userModel().accept(BVUserModel(sys::JSON(record))); }

void acceptUserWithIdentityState(BVSessionStore& session, const QString& isRealName) {
    BVUserModel user;
    user.isRealName = isRealName;
    session.userModel().accept(user);
}

void forgetUser(BVSessionStore& session) { session.userModel().accept(std::nullopt); }

} // namespace bvtest
