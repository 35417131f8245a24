#include "foundation/BVOneClickSetting.h"

#include "foundation/BVNotificationName.h"
#include "foundation/BVUserDefaultsKey.h"
#include "sys/NotificationCenter.h"

namespace BVOneClickSetting {

void store(bool on) {
    BVUserDefaults::set(on, BVUserDefaultsKey::quickOrder);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::switchOneClickOpen, {}, {{QStringLiteral("value"), on}});
}

} // namespace BVOneClickSetting
