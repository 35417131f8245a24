#pragma once

#include "rx/Fwd.h"

#include <optional>

class QObject;
class QString;
struct BVUserModel;

// The signed-in user, as the activity screens are handed it by their maker.
using BVActivityUserFeed = rx::Observable<std::optional<BVUserModel>>;

// Keeps `*isRealName` at the identity state of each user the feed tells (a sign-out keeps the last
// one) for as long as `owner` lives; the activity screens read it when a task is tapped.
void followRealNameStatus(QObject* owner, QString* isRealName, const BVActivityUserFeed& user);
