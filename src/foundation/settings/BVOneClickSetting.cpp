#include "foundation/settings/BVOneClickSetting.h"

#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/keys/BVUserDefaults.h"
#include "sys/EventPosting.h"

namespace BVOneClickSetting {

void store(bool on) {
    BVUserDefaults::set(on, BVUserDefaultsKey::quickOrder);
    sys::post(sys::NotificationCenter::defaultCenter(), BVNotificationName::switchOneClickOpen, BVOneClickSwitch{on});
}

} // namespace BVOneClickSetting
