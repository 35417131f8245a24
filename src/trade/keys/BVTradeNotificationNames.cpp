#include "trade/keys/BVTradeNotificationNames.h"

#include "foundation/keys/BVNotificationKey.h"
#include "sys/NotificationCenter.h"

void postTradeCountryScrollEnabled(bool enabled) {
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::tradeCountryScrollEnabled, {},
                                                  {{BVNotificationKey::value, enabled}});
}
