#include "foundation/settings/BVOneClickSetting.h"

#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "sys/NotificationCenter.h"

namespace BVOneClickSetting {

void store(bool on) {
    BVUserDefaults::set(on, BVUserDefaultsKey::quickOrder);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::switchOneClickOpen, {}, {{QStringLiteral("value"), on}});
}

} // namespace BVOneClickSetting
