#pragma once

#include "rx/Scheduler.h"

#include <memory>

namespace rx {

// Virtual time for tests. Nothing runs until the clock is moved: advanceTo/advanceBy run every
// action due by then in due-time order (ties in scheduling order), moving the clock to each
// action's time as it runs, so actions scheduled by actions run too when they fall due.
class TestScheduler : public Scheduler, public std::enable_shared_from_this<TestScheduler> {
public:
    explicit TestScheduler(TimePoint initial = TimePoint(0));
    ~TestScheduler() override;
    static std::shared_ptr<TestScheduler> make(TimePoint initial = TimePoint(0));

    // The virtual time, moved by moveTimeOfDay's offset; due times and monotonicNow() ignore it.
    TimePoint now() const override;
    TimePoint monotonicNow() const override;
    Disposable schedule(std::function<void()> action) override;
    Disposable scheduleAfter(Duration due, std::function<void()> action) override;

    void advanceTo(TimePoint time);
    void advanceBy(Duration delta);
    // Runs until nothing is left (periodic actions keep it going: it stops after `limit` actions).
    void start(int limit = 100000);
    // Runs what is due now without moving the clock.
    void flush();
    int pendingCount() const;
    // Sets the clock of the time of day by `by` (forward or back) without moving virtual time,
    // as a user or the network does to a device's clock.
    void moveTimeOfDay(Duration by);

private:
    struct Private;
    std::shared_ptr<Private> d;
    bool runNext(TimePoint until);
};

} // namespace rx
