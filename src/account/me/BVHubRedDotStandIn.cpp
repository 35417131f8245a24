#include "account/me/BVHubRedDotStandIn.h"

#include "rx/Rx.h"

rx::Observable<bool> settingsRedDotsAllSeen() { return rx::just(false); }
