#pragma once

#include "rx/Observable.h"
#include "rx/Unit.h"

namespace kit {

class RefreshComponent;

// One event each time the control enters its refreshing state. Subscribing sets the control's
// refreshing callback (a control gone by then gets none); ending the subscription leaves it.
rx::Observable<rx::Unit> refreshingEvents(RefreshComponent* control);

} // namespace kit
