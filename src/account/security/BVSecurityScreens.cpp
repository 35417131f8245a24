#include "account/security/BVSecurityScreens.h"

namespace BVSecurityScreens {

void registerScreens() {}

} // namespace BVSecurityScreens
