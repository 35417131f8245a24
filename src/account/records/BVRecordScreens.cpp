#include "account/records/BVRecordScreens.h"

namespace BVRecordScreens {

void registerScreens() {}

} // namespace BVRecordScreens
