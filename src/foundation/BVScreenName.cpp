#include "foundation/BVScreenName.h"

namespace BVScreenName {

std::span<const QLatin1StringView> all() {
#define BV_SCREEN_NAME_ENTRY(constant, name) constant,
    static constexpr QLatin1StringView names[] = {BV_SCREEN_NAMES(BV_SCREEN_NAME_ENTRY)};
#undef BV_SCREEN_NAME_ENTRY
    return names;
}

std::span<const QLatin1StringView> notBuiltYet() {
    // Every screen of the table is built: a name that waits for its screen goes here until then.
    return {};
}

} // namespace BVScreenName
