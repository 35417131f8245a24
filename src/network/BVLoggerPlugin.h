#pragma once

#include "network/BVPlugin.h"

// Writes a block of console lines for every request before it is sent and a line for every
// outcome. The session token and the values of sensitive body keys are replaced by asterisks;
// what is sent is not changed.
class BVLoggerPlugin : public BVPlugin {
public:
    void willSend(const BVAPI& api, const QNetworkRequest& request, const QByteArray& body) override;
    void didReceive(const BVAPI& api, const BVHttpResult& result) override;
    void didCancel(const BVAPI& api) override;
};
