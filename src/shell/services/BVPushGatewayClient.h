#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>
#include <functional>

class QNetworkAccessManager;
class QTimer;

// The local push client: with a gateway (the simulator's, given by --push-gateway) it asks for the
// pushes of this device's registration every two seconds and hands each one to the notification
// centre's handling, which shows it in front as a banner whose tap opens its route.
class BVPushGatewayClient : public QObject {
    Q_OBJECT
public:
    static BVPushGatewayClient& shared();
    explicit BVPushGatewayClient(QObject* parent = nullptr);
    ~BVPushGatewayClient() override;

    // Starts polling `gateway` ("…/push/"); an empty or invalid address stops it.
    void start(const QUrl& gateway);
    void configureFromArguments(const QStringList& arguments);
    // One poll now; `done` runs when it ended (for tests).
    void pollOnce(std::function<void()> done = {});
    bool isRunning() const;
    // What a push that arrived does: the default asks the notification handling and shows the banner.
    std::function<void(const QVariantMap& payload)> deliver;

private:
    QUrl m_gateway;
    QNetworkAccessManager* m_network;
    QTimer* m_timer;
    bool m_inFlight = false;
};

// Shows a push in front: the notification handling decides on the presentation, and a banner at
// the top of the key window opens the push's route when tapped.
void presentPushInFront(const QVariantMap& payload);
