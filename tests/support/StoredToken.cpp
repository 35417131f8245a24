#include "support/StoredToken.h"

#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaultsKey.h"

namespace bvtest {

void storeToken(const QVariant& token) { BVUserDefaults::set(token, BVUserDefaultsKey::token); }

} // namespace bvtest
