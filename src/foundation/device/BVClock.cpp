#include "foundation/device/BVClock.h"

#include <QDateTime>
#include <atomic>

namespace {

std::atomic<std::shared_ptr<BVClock>>& appClockStandIn() {
    static std::atomic<std::shared_ptr<BVClock>> standIn;
    return standIn;
}

class SystemClock final : public BVClock {
public:
    QDateTime now() const override {
        if (const std::shared_ptr<BVClock> standIn = appClockStandIn().load()) return standIn->now();
        return QDateTime::currentDateTime();
    }
};

} // namespace

BVClock::~BVClock() = default;

qint64 BVClock::secondsSinceEpoch() const { return now().toSecsSinceEpoch(); }

std::shared_ptr<BVClock> BVClock::app() {
    static const std::shared_ptr<BVClock> clock = std::make_shared<SystemClock>();
    return clock;
}

BVClock::Mock::Mock(std::shared_ptr<BVClock> clock) : m_previous(appClockStandIn().exchange(std::move(clock))) {}

BVClock::Mock::~Mock() { appClockStandIn().store(std::move(m_previous)); }
