/*
 * Hands the token unchanged to the app's settings, under the key BVUserDefaultsKey::token.
 */
#include "support/StoredToken.h"

#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"

namespace bvtest {

void storeToken(const QVariant& token) { BVUserDefaults::set(token, BVUserDefaultsKey::token); }

} // namespace bvtest
