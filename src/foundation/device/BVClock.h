#pragma once

#include <QtGlobal>
#include <memory>

class QDateTime;

// What time it is, as view models and services ask for it (the app's is the system clock). Tests
// hand in bvtest::FakeClock. Timers and delays go through an rx scheduler instead.
class BVClock {
public:
    virtual ~BVClock();
    virtual QDateTime now() const = 0;
    // now() in whole seconds since the Unix epoch.
    qint64 secondsSinceEpoch() const;

    // The app's: the system clock, or the stand-in of a Mock while one lives.
    static std::shared_ptr<BVClock> app();

    // While it lives, the app's clock tells the time of `clock`; the previous one comes back after
    // it. A test that moves its server's clock on hands in that clock, so the app reads the same time.
    class Mock {
    public:
        explicit Mock(std::shared_ptr<BVClock> clock);
        ~Mock();
        Mock(const Mock&) = delete;
        Mock& operator=(const Mock&) = delete;

    private:
        std::shared_ptr<BVClock> m_previous;
    };
};
