#include "account/BVAccountScreens.h"

#include "account/login/BVLoginScreens.h"
#include "account/support/BVKeywordsViewController.h"
#include "foundation/BVRouteScreens.h"

namespace BVAccountScreens {

void registerScreens() {
    BVRouteScreens::registerScreen(QStringLiteral("BVKeywordsViewController"), [] { return new BVKeywordsViewController; });
    BVLoginScreens::registerScreens();
}

} // namespace BVAccountScreens
