#include "account/invite/BVInviteScreens.h"

namespace BVInviteScreens {

void registerScreens() {}

} // namespace BVInviteScreens
