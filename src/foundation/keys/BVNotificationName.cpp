#include "foundation/keys/BVNotificationName.h"

#include "sys/NotificationCenter.h"

void postTradeCountryScrollEnabled(bool enabled) {
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::tradeCountryScrollEnabled, {},
                                                  {{BVNotificationKey::value, enabled}});
}
