#pragma once

#include "rx/Observable.h"

#include <memory>

namespace sys {

// The device's network, from the platform's network information: the one place the app reads
// it. When the platform reports nothing (no backend, or an unknown state) the device counts as
// connected over some other medium, so that a machine without that service never looks offline.
// The platform reports its changes on the main thread.
class Reachability {
public:
    // One reading of the network path.
    struct Path {
        bool satisfied = false; // a connection is there
        bool usesWifi = false;
        bool usesCellular = false;
        friend bool operator==(const Path&, const Path&) = default;
    };
    // The path reduced for screens: anything but cellular counts as Wi-Fi.
    enum class Connection { Unavailable, WiFi, Cellular };

    static Reachability& shared();

    Path path() const;
    // The path now, then every reading the platform (or setPath) delivers, repeats included.
    rx::Observable<Path> pathUpdates() const;
    static Connection connectionOf(const Path& path);

    Connection connection() const { return connectionOf(path()); }
    bool isConnected() const { return connection() != Connection::Unavailable; }
    // The connection now, then every change.
    rx::Observable<Connection> connectionChanges() const;
    // Starts following the platform; false when it offers no network information.
    bool startNotifier();

    // Sets the state by hand, as the platform would report it (tests, other sources).
    void setPath(const Path& path);
    void setConnection(Connection connection);

    ~Reachability();

private:
    Reachability();
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace sys
