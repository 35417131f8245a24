#pragma once

#include "rx/Scheduler.h"

#include <QString>

namespace rx {

// Actions run off the main thread, one at a time, in the order they were scheduled (ties of
// delayed actions in scheduling order). `name` shows in logs only.
SchedulerPtr makeSerialScheduler(const QString& name = {});

} // namespace rx
