#pragma once

#include <memory>

class BVSocketManager;

// Hands the application's lifecycle (active, background) and the device's network reachability to
// a connection for as long as it lives, and keeps it on the broker that REST uses
// (BVStreamAddressFollower). The app's two streams follow them; tests drive the connection's own
// entry points instead.
void followSystemEvents(const std::shared_ptr<BVSocketManager>& connection);
