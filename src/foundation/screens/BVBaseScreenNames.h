#pragma once

#include <QLatin1StringView>

// The names of the screens the base layer registers, as BVScreenName::name constants; any layer
// that opens one by name includes this. See foundation/BVScreenName.h.
#define BV_BASE_SCREEN_NAMES(X)                               \
    X(identityNotVerified, "BVAlertsNotPassedViewController")

namespace BVScreenName {

#define BV_SCREEN_NAME_CONSTANT(constant, name) inline constexpr QLatin1StringView constant{name};
BV_BASE_SCREEN_NAMES(BV_SCREEN_NAME_CONSTANT)
#undef BV_SCREEN_NAME_CONSTANT

} // namespace BVScreenName
