#include "foundation/stores/BVChartPreferences.h"

#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"

BVChartPreferences::BVChartPreferences() {
    const int interval = int(BVUserDefaults::integer(BVUserDefaultsKey::kLineInterval));
    kLineInterval = interval == 0 ? 5 : interval;
}
