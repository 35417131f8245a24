#pragma once

class BVAPI;
class QNetworkRequest;
class QByteArray;
struct BVHttpResult;

// Watches the requests of the HTTP session: each is shown every request before it is sent and
// every final outcome, or that its caller let go of it before it had one. Plugins only observe;
// they never change a request or a result.
class BVPlugin {
public:
    virtual ~BVPlugin() = default;
    virtual void willSend(const BVAPI&, const QNetworkRequest&, const QByteArray& /*body*/) {}
    virtual void didReceive(const BVAPI&, const BVHttpResult&) {}
    // The caller disposed of the request before its outcome: nothing more comes of it.
    virtual void didCancel(const BVAPI&) {}
};
