#pragma once

#include "foundation/device/BVClock.h"
#include "simulator/SimServer.h"

#include <QDateTime>

namespace bvtest {

// The simulated broker's clock ("/sim/clock" moves it on), as the app's clock in a test.
class SimulatorClock final : public BVClock {
public:
    explicit SimulatorClock(SimServer& server) : m_server(server) {}
    QDateTime now() const override { return QDateTime::fromSecsSinceEpoch(m_server.state().loginBook().now()); }

private:
    SimServer& m_server;
};

} // namespace bvtest
