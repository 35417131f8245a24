#include "home/messages/BVMessageScreens.h"

namespace BVMessageScreens {

void registerScreens() {}

} // namespace BVMessageScreens
