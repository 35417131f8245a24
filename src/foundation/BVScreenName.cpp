#include "foundation/BVScreenName.h"

#include "foundation/screens/BVAccountScreenNames.h"
#include "foundation/screens/BVBaseScreenNames.h"
#include "foundation/screens/BVHomeScreenNames.h"
#include "foundation/screens/BVPositionsScreenNames.h"
#include "foundation/screens/BVSharedScreenNames.h"
#include "foundation/screens/BVShellScreenNames.h"
#include "foundation/screens/BVTradeScreenNames.h"

namespace BVScreenName {

std::span<const QLatin1StringView> all() {
#define BV_SCREEN_NAME_ENTRY(constant, name) constant,
    static constexpr QLatin1StringView names[] = {
        BV_HOME_SCREEN_NAMES(BV_SCREEN_NAME_ENTRY)
        BV_TRADE_SCREEN_NAMES(BV_SCREEN_NAME_ENTRY)
        BV_POSITIONS_SCREEN_NAMES(BV_SCREEN_NAME_ENTRY)
        BV_ACCOUNT_SCREEN_NAMES(BV_SCREEN_NAME_ENTRY)
        BV_SHELL_SCREEN_NAMES(BV_SCREEN_NAME_ENTRY)
        BV_BASE_SCREEN_NAMES(BV_SCREEN_NAME_ENTRY)
        BV_SHARED_SCREEN_NAMES(BV_SCREEN_NAME_ENTRY)
    };
#undef BV_SCREEN_NAME_ENTRY
    return names;
}

std::span<const QLatin1StringView> notBuiltYet() {
    // Every screen of the table is built: a name that waits for its screen goes here until then.
    return {};
}

} // namespace BVScreenName
