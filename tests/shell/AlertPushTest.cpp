// A price alert's push from the simulator: the local push client fetches it for this device's
// registration, shows it in front as a banner, and the banner's tap opens the alert's page.
#include "foundation/routing/BVURLNavigator.h"
#include "kit/app/Application.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "shell/routing/BVTradeModuleEntry.h"
#include "shell/services/BVPushGatewayClient.h"
#include "simulator/SimServer.h"
#include "support/RunningSimulator.h"
#include "support/Taps.h"
#include "support/TestSupport.h"
#include "support/VirtualTime.h"
#include "sys/BVOutsideServices.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

TEST(AlertPush, AFiredAlertShowsInFrontAndItsTapOpensThePage) {
    auto server = bvtest::startSimulator();
    ASSERT_TRUE(server);
    SimAlertBook& book = server->state().alertBook();
    const QString registration = BVOutsideServices::shared().pushRegistrationID();
    EXPECT_FALSE(registration.isEmpty());
    EXPECT_EQ(BVOutsideServices::shared().pushRegistrationID(), registration) << "stable for the data folder";
    book.linkRegistration(registration, QStringLiteral("10086"));

    appNavigator().reset();
    BVTradeModuleEntry::registerRoutes();
    QStringList opened;
    kit::Application::shared().setRouteHandler([&opened](const QUrl& url) {
        opened.append(url.toString());
        return true;
    });
    kit::Window window;
    window.setRootViewController(new kit::NavigationController(new kit::ViewController));
    window.makeKeyAndVisible();

    SimAlertBook::Instrument euro{QStringLiteral("101"), QStringLiteral("Euro / US Dollar"), 5};
    book.addAlert(QStringLiteral("10086"), euro, 1, QStringLiteral("1.09000"), 1.09, 1, 1.085);
    ASSERT_TRUE(server->stream().movePrice(QStringLiteral("EURUSD"), 1.0912));
    ASSERT_EQ(book.pushes().size(), 1);

    BVPushGatewayClient client;
    QList<QVariantMap> delivered;
    client.deliver = [&delivered](const QVariantMap& payload) {
        delivered.append(payload);
        presentPushInFront(payload);
    };
    client.start(server->baseUrl().resolved(QUrl(QStringLiteral("../push/"))));
    bool done = false;
    client.pollOnce([&done] { done = true; });
    ASSERT_TRUE(bvtest::waitUntil([&] { return done; }));
    ASSERT_EQ(delivered.size(), 1);
    EXPECT_EQ(delivered[0].value(QStringLiteral("route")).toString(), "bv://trade/watch/setting/detail?a=101&b=0");

    auto* banner = window.findChild<kit::Button*>(QStringLiteral("pushBanner"));
    ASSERT_NE(banner, nullptr);
    bvtest::tapOn(&window, banner);
    EXPECT_EQ(opened, QStringList{"bv://trade/watch/setting/detail?a=101&b=0"});

    // Nothing is handed over twice.
    done = false;
    client.pollOnce([&done] { done = true; });
    ASSERT_TRUE(bvtest::waitUntil([&] { return done; }));
    EXPECT_EQ(delivered.size(), 1);
    client.start(QUrl());
    EXPECT_FALSE(client.isRunning());
    kit::Application::shared().setRouteHandler({});
    appNavigator().reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A gateway that takes a poll and then says nothing fails it once the requests' own time-out has
// passed on the virtual clock, and the next poll goes out rather than waiting behind it.
TEST(AlertPush, APollOfASilentGatewayEndsAtTheRequestTimeOutAndTheNextOneGoesOut) {
    bvtest::VirtualTime time;
    QTcpServer silent;  // takes each poll and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    // What each connection sent; the client may open a connection before it has a poll to send.
    QHash<QTcpSocket*, QByteArray> received;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = silent.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [&received, socket] { received[socket] += socket->readAll(); });
    });
    const auto polled = [&] {
        int polls = 0;
        for (const QByteArray& bytes : received) polls += int(bytes.count("POST /push/pending "));
        return polls;
    };
    BVPushGatewayClient client;
    client.deliver = [](const QVariantMap&) {};
    client.start(QUrl(QStringLiteral("http://127.0.0.1:%1/push/").arg(silent.serverPort())));
    bool done = false;
    client.pollOnce([&done] { done = true; });
    ASSERT_TRUE(bvtest::waitUntil([&] { return polled() == 1; }));
    const rx::Duration timeout = BVApiManager::shared().settings().timeout;
    time.scheduler->advanceBy(timeout - std::chrono::milliseconds(1));
    EXPECT_FALSE(done) << "ended before the time-out";
    time.scheduler->advanceBy(std::chrono::milliseconds(1));
    EXPECT_TRUE(done) << "the poll still waits for a silent gateway";
    client.pollOnce();
    EXPECT_TRUE(bvtest::waitUntil([&] { return polled() == 2; })) << "no later poll went out";
    client.start(QUrl());
}

} // namespace
