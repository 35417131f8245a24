#pragma once

#include "rx/Observable.h"

#include <memory>

namespace sys {

// The device's network connection, from the platform's network information. When the platform
// reports nothing (no backend, or an unknown state) the device counts as connected, so that a
// machine without that service never looks offline. A connection over another medium than
// cellular counts as Wi-Fi. The platform reports its changes on the main thread.
class Reachability {
public:
    enum class Connection { Unavailable, WiFi, Cellular };

    static Reachability& shared();

    Connection connection() const;
    bool isConnected() const { return connection() != Connection::Unavailable; }
    // The connection now, then every change.
    rx::Observable<Connection> connectionChanges() const;
    // Starts following the platform; false when it offers no network information.
    bool startNotifier();

    // Sets the state by hand, as the platform would report it (tests, other sources).
    void setConnection(Connection connection);

    ~Reachability();

private:
    Reachability();
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace sys
