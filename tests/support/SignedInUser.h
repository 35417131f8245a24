#pragma once

class BVSessionStore;
class QJsonObject;
class QString;

namespace bvtest {

// The user of `record` (a user record as the broker sends it) as the one signed in on `session`.
void acceptUserRecord(BVSessionStore& session, const QJsonObject& record);
// A user with only its identity state set (`isRealName`, "1" when verified) as the one signed in on
// `session`.
void acceptUserWithIdentityState(BVSessionStore& session, const QString& isRealName);
// No user signed in on `session`.
void forgetUser(BVSessionStore& session);

} // namespace bvtest
