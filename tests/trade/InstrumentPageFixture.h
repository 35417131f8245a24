#pragma once

// The instrument page in a window against the simulator on a loopback port: its REST answers and
// the live quotes of its stream server, in real time; animations in paced virtual time.
#include "kit/device/DeviceProfile.h"
#include "simulator/SimServer.h"
#include "socket/BVWebSocketManager.h"
#include "support/PacedTime.h"

#include <memory>

namespace kit {
class View;
class ViewController;
class Window;
} // namespace kit
class BVTradeDetailsViewController;

struct InstrumentPageOnSimulator {
    // `seedBooks` off: the signed-in user starts without orders.
    explicit InstrumentPageOnSimulator(const QString& futureId, const kit::DeviceProfile& profile = kit::DeviceProfile::phone(),
                                       bool seedBooks = true);
    ~InstrumentPageOnSimulator();

    QString name() const;
    QString price() const;
    void tap(kit::View* view);
    // Signs the demo user in (a stored session token).
    void signIn();
    // Puts a plain screen under the page, so that it can go back to it; returns that screen.
    kit::ViewController* putAScreenBelow();

    bvtest::PacedTime time;  // animations
    std::unique_ptr<SimServer> server;
    std::unique_ptr<BVWebSocketManager> stream;
    std::unique_ptr<kit::Window> window;
    BVTradeDetailsViewController* page = nullptr;
};
