#pragma once
// Streams made by a scheduler's clock.

namespace rx {

// 0, 1, 2, ... one every `period`, the first after one period.
Observable<int> interval(Duration period, SchedulerPtr scheduler);
// One 0 after `due`, then the end.
Observable<int> timer(Duration due, SchedulerPtr scheduler);
// 0 after `due`, then 1, 2, ... every `period`.
Observable<int> timer(Duration due, Duration period, SchedulerPtr scheduler);

} // namespace rx
