#pragma once

#include "network/BVPlugin.h"

// Moves the base URL on to the backup when the server in use answers 5xx or cannot be reached,
// and back to the primary when the backup cannot be reached. Only the first outcome of requests
// sent to the URL in use moves it, so that outcomes handled together cannot switch it twice.
class BVFailoverPlugin : public BVPlugin {
public:
    void didReceive(const BVAPI& api, const BVHttpResult& result) override;
};
