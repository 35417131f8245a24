// The request manager against simulators on the loopback interface.
#include "ApiTestFixture.h"
#include "network/BVPageModel.h"
#include "network/keys/BVNetworkNotificationNames.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "kit/anim/Clock.h"
#include "kit/image/Image.h"
#include "kit/image/ImageLoader.h"
#include "network/BVAPI.h"
#include "network/BVAPISession.h"
#include "network/BVNetworkError.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/DataFolder.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "sys/Reachability.h"

#include <QDir>
#include <QImage>
#include <algorithm>

namespace {

const QString statementPath = QStringLiteral("app.index/get_statement");
const QString orderPath = QStringLiteral("app.trading/create_order");

// Puts the device's network back as it was when the test ends.
struct NetworkPathKept {
    sys::Reachability::Path path;
    ~NetworkPathKept() { sys::Reachability::shared().setPath(path); }
};

BVAPI order() { return BVEndpoint::tradeOrder("101", "1.08", "1", "100", "10.85", "1.08", "1", "", "", "0", "1", "0"); }

TEST_F(ApiTest, DeliversTheResponseOfEveryForm) {
    auto& api = BVApiManager::shared();
    const auto token = await(api.requestJSON(BVEndpoint::tokenCheck()));
    ASSERT_TRUE(token.value);
    EXPECT_EQ((*token.value)["status"].stringValue(), QStringLiteral("0"));
    const auto countries = await(api.requestList(BVEndpoint::countrys()));
    ASSERT_TRUE(countries.value);
    EXPECT_GE(countries.value->size(), 20);
    const auto page = await(api.requestPage(BVEndpoint::protocolList("1", "", "", "", "", "", 1, 5)));
    ASSERT_TRUE(page.value);
    EXPECT_EQ(page.value->data.size(), 5);
    EXPECT_EQ(page.value->perPage, QStringLiteral("5"));
    EXPECT_TRUE(takeToasts().isEmpty());
}

TEST_F(ApiTest, SuccessIsDecidedByTheStatusAndFailuresShowTheServerMessage) {
    enum Form { json, list, page };
    struct Case { int status; QByteArray body; Form form; bool success; int code; QString toast; };
    const QString parse = sys::localized(QStringLiteral("解析错误"));
    const Case cases[] = {
        {201, {}, json, true, 0, {}},
        {201, {}, list, true, 0, {}},
        {201, {}, page, false, 201, QStringLiteral("Simulated failure")},
        {422, {}, json, false, 422, QStringLiteral("Simulated failure")},
        {404, {}, list, false, 404, QStringLiteral("Simulated failure")},
        {503, {}, json, false, 503, QStringLiteral("Simulated failure")},  // no backup address here
        {500, "<html>oops</html>", json, false, -1, {}},
        {200, "not json", page, false, -1, {}},
    };
    auto& api = BVApiManager::shared();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        primary->faults().add(statementPath, SimFault{1, c.status, 0, false, c.body.isEmpty() ? QByteArray() : c.body});
        bool success = false;
        std::optional<rx::Error> error;
        if (c.form == json) {
            const auto o = await(api.requestJSON(BVEndpoint::statement()));
            success = o.value.has_value();
            error = o.error;
        } else if (c.form == list) {
            const auto o = await(api.requestList(BVEndpoint::statement()));
            success = o.value.has_value();
            error = o.error;
        } else {
            const auto o = await(api.requestPage(BVEndpoint::statement()));
            success = o.value.has_value();
            error = o.error;
        }
        EXPECT_EQ(success, c.success);
        if (!c.success) {
            ASSERT_TRUE(error);
            EXPECT_EQ(error->code, c.code);
            EXPECT_EQ(error->message, c.code == -1 ? parse : c.toast);
        }
        const auto shown = takeToasts();
        EXPECT_EQ(shown.size(), c.toast.isEmpty() ? 0 : 1);
        if (!c.toast.isEmpty() && !shown.isEmpty()) {
            EXPECT_EQ(shown.first(), std::make_pair(1, c.toast));
        }
    }
    EXPECT_EQ(primary->requestCount(statementPath), 8);
}

// The toast waits out a short delay; a presenter set meanwhile (a later test's, a rebuilt interface)
// never shows it.
TEST_F(ApiTest, AToastStillWaitingWhenAnotherPresenterIsSetIsDropped) {
    fault(*primary, statementPath, 500);
    EXPECT_TRUE(await(BVApiManager::shared().requestJSON(BVEndpoint::statement())).error);
    QList<QString> later;
    BVApiManager::setToastPresenter([&later](int, const QString& text) { later.append(text); });
    EXPECT_TRUE(takeToasts().isEmpty());
    EXPECT_TRUE(later.isEmpty());

    fault(*primary, statementPath, 500);
    EXPECT_TRUE(await(BVApiManager::shared().requestJSON(BVEndpoint::statement())).error);
    scheduler->advanceBy(std::chrono::milliseconds(100));
    EXPECT_EQ(later, QList<QString>{QStringLiteral("Simulated failure")}) << "the new presenter shows what fails after it was set";
}

TEST_F(ApiTest, FailsOverToTheBackupAndBack) {
    auto backup = startSimulator();
    BVBaseURLManager& urls = BVBaseURLManager::shared();
    urls.setBaseURLs({primary->baseUrl().toString(), backup->baseUrl().toString()});
    fault(*primary, statementPath, 503, 10);

    // A read answered 503 by the primary is sent once more, to the backup.
    const auto first = await(BVApiManager::shared().requestJSON(BVEndpoint::statement()));
    EXPECT_TRUE(first.value);
    EXPECT_EQ(urls.currentIndex(), 1);
    EXPECT_EQ(primary->requestCount(statementPath), 1);
    EXPECT_EQ(backup->requestCount(statementPath), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("⚠️ 检测到服务器错误 (状态码: 503)，已切换到备用 baseURL")));

    // Later requests go to the backup; when it cannot be reached the primary is current again.
    EXPECT_TRUE(await(BVApiManager::shared().requestList(BVEndpoint::countrys())).value);
    EXPECT_EQ(backup->requestCount(QStringLiteral("app.index/get_region")), 1);
    backup.reset();
    const auto unreachable = await(BVApiManager::shared().requestList(BVEndpoint::countrys()));
    ASSERT_TRUE(unreachable.error);
    EXPECT_EQ(unreachable.error->code, -1004);
    EXPECT_EQ(urls.currentIndex(), 0);
    EXPECT_TRUE(log.contains(QStringLiteral("⚠️ 所有 baseURL 都已尝试，重置到第一个")));
    EXPECT_TRUE(await(BVApiManager::shared().requestList(BVEndpoint::countrys())).value);
    EXPECT_EQ(primary->requestCount(QStringLiteral("app.index/get_region")), 1);
}

// What moves the index and what does not: a failed secure connection moves it but is not sent
// again; answers below 500 and a cancel leave it; a 5xx from the backup changes nothing.
TEST_F(ApiTest, OnlyServerErrorsAndUnreachableServersMoveTheIndex) {
    auto backup = startSimulator();
    BVBaseURLManager& urls = BVBaseURLManager::shared();
    auto& api = BVApiManager::shared();
    // Lines of the failover plugin and of the manager's resend, from line `from` of the log on.
    const auto failoverLines = [&](qsizetype from) {
        return std::ranges::count_if(log.mid(from), [](const QString& l) { return l.startsWith(QStringLiteral("⚠️")); });
    };

    // A server that does not speak TLS where https is asked: -1200.
    auto plain = startSimulator();
    QUrl secure = plain->baseUrl();
    secure.setScheme(QStringLiteral("https"));
    urls.setBaseURLs({secure.toString(), backup->baseUrl().toString()});
    const auto insecure = await(api.requestJSON(BVEndpoint::statement()));
    ASSERT_TRUE(insecure.error);
    EXPECT_EQ(insecure.error->code, -1200);
    EXPECT_EQ(urls.currentIndex(), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("⚠️ 检测到网络错误，已切换到备用 baseURL")));
    scheduler->advanceBy(std::chrono::seconds(5)); // past every back-off
    ASSERT_TRUE(arrived({backup.get()}));
    EXPECT_EQ(sentTo(secure.toString()), 1);
    EXPECT_EQ(backup->requestCount(statementPath), 0);
    takeToasts();

    struct Case {
        const char* name;
        QString path;
        int status;
        BVAPI api;
    };
    for (const Case& c : {Case{"404", statementPath, 404, BVEndpoint::statement()},
                          Case{"401", QStringLiteral("app.message/getUnreadCount"), 401, BVEndpoint::messageCount()}}) {
        urls.setBaseURLs({primary->baseUrl().toString(), backup->baseUrl().toString()});
        const qsizetype from = log.size();
        fault(*primary, c.path, c.status);
        const auto refused = await(api.requestJSON(c.api));
        ASSERT_TRUE(refused.error) << c.name;
        EXPECT_EQ(refused.error->code, c.status) << c.name;
        scheduler->advanceBy(std::chrono::seconds(5));
        ASSERT_TRUE(arrived({primary.get(), backup.get()}));
        EXPECT_EQ(urls.currentIndex(), 0) << c.name;
        EXPECT_EQ(primary->requestCount(c.path), 1) << c.name;
        EXPECT_EQ(backup->requestCount(c.path), 0) << c.name;
        EXPECT_EQ(failoverLines(from), 0) << c.name;
        takeToasts();
    }

    // Cancelled by its caller while the primary holds the answer back.
    urls.setBaseURLs({primary->baseUrl().toString(), backup->baseUrl().toString()});
    fault(*primary, statementPath, 0, 1, 60000);
    const int statementsBefore = primary->requestCount(statementPath);
    rx::Disposable cancelled = api.requestJSON(BVEndpoint::statement()).subscribe([](const sys::JSON&) {}, [](const rx::Error&) {});
    ASSERT_TRUE(bvtest::waitUntil([&] { return primary->requestCount(statementPath) == statementsBefore + 1; }));
    cancelled.dispose();
    scheduler->advanceBy(std::chrono::seconds(30));
    EXPECT_EQ(urls.currentIndex(), 0);
    EXPECT_EQ(backup->requestCount(statementPath), 0);

    // The backup current and answering 503: it stays current, nothing is printed, and the read is
    // not sent to the primary.
    urls.setBaseURLs({primary->baseUrl().toString(), backup->baseUrl().toString()});
    urls.switchToNext();
    const qsizetype from = log.size();
    fault(*backup, QStringLiteral("app.index/get_region"), 503, 10);
    const auto failed = await(api.requestList(BVEndpoint::countrys()));
    ASSERT_TRUE(failed.error);
    EXPECT_EQ(failed.error->code, 503);
    scheduler->advanceBy(std::chrono::seconds(5));
    ASSERT_TRUE(arrived({primary.get(), backup.get()}));
    EXPECT_EQ(urls.currentIndex(), 1);
    EXPECT_EQ(backup->requestCount(QStringLiteral("app.index/get_region")), 1);
    EXPECT_EQ(primary->requestCount(QStringLiteral("app.index/get_region")), 0);
    EXPECT_EQ(failoverLines(from), 0);
}

TEST_F(ApiTest, AStateChangeIsNeverSentTwice) {
    auto backup = startSimulator();
    BVBaseURLManager& urls = BVBaseURLManager::shared();
    BVApiManager::shared().setSettings({std::chrono::seconds(15), 2, std::chrono::milliseconds(500)});
    auto& api = BVApiManager::shared();

    // 5xx: no retry, no second attempt on the backup (the backup still becomes current).
    urls.setBaseURLs({primary->baseUrl().toString(), backup->baseUrl().toString()});
    fault(*primary, orderPath, 503, 10);
    const auto failed = await(api.requestJSON(order()));
    ASSERT_TRUE(failed.error);
    EXPECT_EQ(failed.error->code, 503);
    EXPECT_EQ(primary->requestCount(orderPath), 1);
    EXPECT_EQ(backup->requestCount(orderPath), 0);
    takeToasts();

    // Time-out: the order may have reached the server; it is not sent again anywhere.
    urls.setBaseURLs({primary->baseUrl().toString(), backup->baseUrl().toString()});
    fault(*primary, orderPath, 0, 1, 60000);
    Outcome<sys::JSON> timedOut;
    bag.insert(api.requestJSON(order()).subscribe([&](const sys::JSON& v) { timedOut.value = v; },
                                                  [&](const rx::Error& e) { timedOut.error = e; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return primary->requestCount(orderPath) == 2; }));
    scheduler->advanceBy(std::chrono::seconds(15));
    ASSERT_TRUE(bvtest::waitUntil([&] { return timedOut.done(); }));
    EXPECT_EQ(timedOut.error->code, -1001);
    scheduler->advanceBy(std::chrono::seconds(5));
    ASSERT_TRUE(arrived({primary.get(), backup.get()}));
    EXPECT_EQ(primary->requestCount(orderPath), 2);
    EXPECT_EQ(backup->requestCount(orderPath), 0);
    // The order's caller tells of the unknown outcome; no "try again" on top of it.
    EXPECT_TRUE(takeToasts().isEmpty());

    // A connection dropped before the answer: the HTTP client does not quietly send it again.
    urls.setBaseURLs({primary->baseUrl().toString()});
    fault(*primary, orderPath, 0, 5, 0, true);
    const auto dropped = await(api.requestJSON(order()));
    ASSERT_TRUE(dropped.error);
    EXPECT_EQ(dropped.error->code, BVNetworkError::connectionLost);
    EXPECT_EQ(primary->requestCount(orderPath), 3);
    EXPECT_TRUE(takeToasts().isEmpty());
    // Every money-path write, and every other write whose caller reloads under its own "not
    // confirmed" notice, leaves a lost answer to its caller; any other write keeps the toast.
    for (const BVAPI& write : {BVEndpoint::tradeCloseOrder("1", "1"), BVEndpoint::tradeCloseOrders("101", "1", "1"), BVEndpoint::tradeCloseAllOrders("1"),
                               BVEndpoint::entrustOrderUpdate("1", "1.1", "1", "100", "", "", "1"), BVEndpoint::entrustOrderDelete("1", "1"),
                               BVEndpoint::positionOrderSetStopProfitStopLoss("1", "", "", "1"), BVEndpoint::pickUpActivities("7"),
                               BVEndpoint::resetDemoAmount(), BVEndpoint::closeAccount(""), BVEndpoint::setTwoStepVerify("mobile", "1", "")}) {
        fault(*primary, write.path(), 0, 1, 0, true);
        EXPECT_TRUE(await(api.requestJSON(write)).error) << write.caseName().toStdString();
        EXPECT_TRUE(takeToasts().isEmpty()) << write.caseName().toStdString();
    }
    fault(*primary, QStringLiteral("app.products/add_user_products"), 0, 1, 0, true);
    EXPECT_TRUE(await(api.requestJSON(BVEndpoint::addUserProduct("101"))).error);
    EXPECT_EQ(takeToasts(), (QList<std::pair<int, QString>>{{3, sys::localized(QStringLiteral("网络不可用，请检查网络后重试"))}}));
}

TEST_F(ApiTest, ReadsAreRetriedWithBackOff) {
    BVApiManager::shared().setSettings({std::chrono::seconds(15), 2, std::chrono::milliseconds(500)});
    fault(*primary, statementPath, 503, 2);
    Outcome<sys::JSON> outcome;
    bag.insert(BVApiManager::shared().requestJSON(BVEndpoint::statement()).subscribe([&](const sys::JSON& v) { outcome.value = v; },
                                                                                 [&](const rx::Error& e) { outcome.error = e; }));
    // Each back-off starts when the manager has read the 503: the clock moves once it is set.
    ASSERT_TRUE(bvtest::waitUntil([&] { return timers->count(std::chrono::milliseconds(500)) == 1; }));
    scheduler->advanceBy(std::chrono::milliseconds(499));
    ASSERT_TRUE(arrived({primary.get()}));
    EXPECT_EQ(primary->requestCount(statementPath), 1);
    scheduler->advanceBy(std::chrono::milliseconds(1));
    ASSERT_TRUE(bvtest::waitUntil([&] { return primary->requestCount(statementPath) == 2; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return timers->count(std::chrono::milliseconds(1000)) == 1; }));
    scheduler->advanceBy(std::chrono::milliseconds(999));
    ASSERT_TRUE(arrived({primary.get()}));
    EXPECT_EQ(primary->requestCount(statementPath), 2);
    scheduler->advanceBy(std::chrono::milliseconds(1));
    ASSERT_TRUE(bvtest::waitUntil([&] { return outcome.done(); }));
    EXPECT_TRUE(outcome.value);
    EXPECT_EQ(primary->requestCount(statementPath), 3);
}

TEST_F(ApiTest, TransportFailuresShowTheirText) {
    auto gone = startSimulator();
    const QString closedPort = gone->baseUrl().toString();
    gone.reset();
    BVBaseURLManager::shared().setBaseURLs({closedPort});
    const auto refused = await(BVApiManager::shared().requestJSON(BVEndpoint::statement()));
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code, -1004);
    EXPECT_EQ(takeToasts(), (QList<std::pair<int, QString>>{{3, sys::localized(QStringLiteral("服务器连接异常，请稍后重试"))}}));

    BVBaseURLManager::shared().setBaseURLs({primary->baseUrl().toString()});
    fault(*primary, statementPath, 0, 5, 0, true);
    const auto dropped = await(BVApiManager::shared().requestJSON(BVEndpoint::statement()));
    ASSERT_TRUE(dropped.error);
    EXPECT_EQ(dropped.error->code, -1005);
    EXPECT_EQ(takeToasts(), (QList<std::pair<int, QString>>{{3, sys::localized(QStringLiteral("网络不可用，请检查网络后重试"))}}));
}

// A request made while the device has no network goes out once the network is back; when the
// network stays away for the time-out it fails as not connected, with that text, having sent nothing.
TEST_F(ApiTest, AnOfflineRequestWaitsForTheNetwork) {
    sys::Reachability& network = sys::Reachability::shared();
    const NetworkPathKept restore{network.path()};
    const auto send = [this] {
        auto outcome = std::make_shared<Outcome<sys::JSON>>();
        bag.insert(BVApiManager::shared().requestJSON(BVEndpoint::statement()).subscribe(
            [outcome](const sys::JSON& v) { outcome->value = v; }, [outcome](const rx::Error& e) { outcome->error = e; }));
        return outcome;
    };

    network.setPath({});
    const auto late = send();
    scheduler->advanceBy(std::chrono::seconds(10));
    EXPECT_FALSE(late->done());
    EXPECT_EQ(sentTo(*primary), 0);
    network.setPath({true, true, false});
    ASSERT_TRUE(bvtest::waitUntil([&] { return late->done(); }));
    EXPECT_TRUE(late->value);
    EXPECT_EQ(primary->requestCount(statementPath), 1);
    EXPECT_TRUE(takeToasts().isEmpty());

    network.setPath({});
    const auto never = send();
    scheduler->advanceBy(std::chrono::seconds(15));
    ASSERT_TRUE(never->error);
    EXPECT_EQ(never->error->code, -1009);
    EXPECT_EQ(takeToasts(), (QList<std::pair<int, QString>>{{3, sys::localized(QStringLiteral("网络不可用，请检查网络后重试"))}}));
    EXPECT_EQ(primary->requestCount(statementPath), 1);
}

// A write whose caller shows a lost answer, made while the device has no network, never left the
// device: it is an ordinary failure, with the manager's own text, and no lost answer for its caller.
TEST_F(ApiTest, AHeldWriteThatNeverLeftTheDeviceIsAnOrdinaryFailure) {
    sys::Reachability& network = sys::Reachability::shared();
    const NetworkPathKept restore{network.path()};
    const QString claimPath = BVEndpoint::pickUpActivities("7").path();
    network.setPath({});
    Outcome<sys::JSON> claim;
    bag.insert(BVApiManager::shared().requestJSON(BVEndpoint::pickUpActivities("7")).subscribe(
        [&](const sys::JSON& v) { claim.value = v; }, [&](const rx::Error& e) { claim.error = e; }));
    scheduler->advanceBy(std::chrono::seconds(15));
    ASSERT_TRUE(claim.error);
    EXPECT_EQ(claim.error->code, BVNetworkError::notConnected);
    EXPECT_FALSE(BVNetworkError::answerLost(*claim.error));
    EXPECT_EQ(takeToasts(), (QList<std::pair<int, QString>>{{3, sys::localized(QStringLiteral("网络不可用，请检查网络后重试"))}}));
    EXPECT_EQ(primary->requestCount(claimPath), 0);

    // Which failures leave what a write did unknown.
    for (const auto& [code, lost] : {std::pair{BVNetworkError::timedOut, true}, {BVNetworkError::connectionLost, true},
                                     {BVNetworkError::notConnected, false}, {BVNetworkError::cannotConnectToHost, false},
                                     {BVNetworkError::cannotFindHost, false}, {BVNetworkError::dnsLookupFailed, false}})
        EXPECT_EQ(BVNetworkError::answerLost(BVNetworkError::transport(code, QStringLiteral("detail"))), lost) << code;
}

TEST_F(ApiTest, EveryRequestToARefusedAddressEndsOnceAndQuietly) {
    auto gone = startSimulator();
    const QString closedPort = gone->baseUrl().toString();
    gone.reset();
    BVBaseURLManager::shared().setBaseURLs({closedPort});
    auto& api = BVApiManager::shared();
    const QtMessages qt;

    // All kept: each ends once, with its own failure printed once.
    constexpr int kRequests = 6;
    std::vector<int> ends(kRequests, 0);
    for (int i = 0; i < kRequests; ++i)
        bag.insert(api.requestJSON(BVEndpoint::statement()).subscribe([&ends, i](const sys::JSON&) { ++ends[size_t(i)]; },
                                                                 [&ends, i](const rx::Error&) { ++ends[size_t(i)]; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return std::ranges::all_of(ends, [](int n) { return n > 0; }); }));
    scheduler->advanceBy(std::chrono::seconds(60));  // no retry, back-off or time-out ends one again
    EXPECT_EQ(ends, std::vector<int>(kRequests, 1));
    EXPECT_EQ(sentTo(closedPort), kRequests);
    EXPECT_EQ(log.count(QStringLiteral("主机解析或连接失败")), kRequests);

    // As at start-up: the first failure ends the requests still waiting, which have failed as well.
    std::vector<rx::Disposable> waiting;
    int failures = 0;
    for (int i = 0; i < kRequests; ++i)
        waiting.push_back(api.requestJSON(BVEndpoint::statement()).subscribe([](const sys::JSON&) {}, [&](const rx::Error&) {
            ++failures;
            for (rx::Disposable& request : waiting) request.dispose();
        }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return failures > 0; }));
    scheduler->advanceBy(std::chrono::seconds(60));
    // A round trip to a live server, sent after the others failed to connect: once it is back, the
    // client has read what came of them.
    BVBaseURLManager::shared().setBaseURLs({primary->baseUrl().toString()});
    ASSERT_TRUE(await(api.requestJSON(BVEndpoint::tokenCheck())).value);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(qt.lines().isEmpty()) << qt.lines().join(QLatin1Char('\n')).toStdString();
}

// A request let go of delivers nothing; its end is in the log once, as a cancel, so that a reader
// counting the requests sent and ended sees none still waiting.
TEST_F(ApiTest, ACancelledRequestDeliversNothing) {
    fault(*primary, statementPath, 0, 1, 60000);
    bool delivered = false;
    rx::Disposable d = BVApiManager::shared().requestJSON(BVEndpoint::statement()).subscribe([&](const sys::JSON&) { delivered = true; },
                                                                                         [&](const rx::Error&) { delivered = true; });
    ASSERT_TRUE(bvtest::waitUntil([&] { return primary->requestCount(statementPath) == 1; }));
    d.dispose();
    scheduler->advanceBy(std::chrono::seconds(30));  // past the time-out
    ASSERT_TRUE(arrived({primary.get()}));
    EXPECT_EQ(primary->requestCount(statementPath), 1);
    EXPECT_FALSE(delivered);
    EXPECT_TRUE(takeToasts().isEmpty());
    EXPECT_EQ(log.count(QStringLiteral("请求取消")), 1);
    d.dispose();
    EXPECT_EQ(log.count(QStringLiteral("请求取消")), 1);
}

TEST_F(ApiTest, ExpiredSessionResendsWaitingRequestsAfterLogin) {
    signIn(QStringLiteral("expired"));
    auto& api = BVApiManager::shared();
    Outcome<sys::JSON> a, b;
    Outcome<QList<sys::JSON>> c;
    bool goneDelivered = false;
    bag.insert(api.requestJSON(BVEndpoint::userInfo()).subscribe([&](const sys::JSON& v) { a.value = v; }, [&](const rx::Error& e) { a.error = e; }));
    bag.insert(api.requestJSON(BVEndpoint::userInfo()).subscribe([&](const sys::JSON& v) { b.value = v; }, [&](const rx::Error& e) { b.error = e; }));
    bag.insert(api.requestList(BVEndpoint::userProduct("0")).subscribe([&](const QList<sys::JSON>& v) { c.value = v; },
                                                                   [&](const rx::Error& e) { c.error = e; }));
    rx::Disposable gone = api.requestJSON(BVEndpoint::userBill()).subscribe([&](const sys::JSON&) { goneDelivered = true; },
                                                                       [&](const rx::Error&) { goneDelivered = true; });
    ASSERT_TRUE(bvtest::waitUntil([&] { return primary->requestCount(QStringLiteral("app.user/getUserBill")) == 1
                                                && primary->requestCount(QStringLiteral("app.products/get_user_products")) == 1
                                                && primary->requestCount(QStringLiteral("app.user/userinfo")) == 2 && api.isLoginPageOpening(); }));
    // Each of the four refusals read.
    ASSERT_TRUE(bvtest::waitUntil([&] { return logged(QStringLiteral("重新登录,拉起登录页面")) == 4; }));
    EXPECT_EQ(loginOpens, 1);  // one login screen for all of them
    EXPECT_TRUE(log.contains(QStringLiteral("重新登录")));
    EXPECT_TRUE(log.contains(QStringLiteral("重新登录,拉起登录页面")));
    EXPECT_FALSE(isLoggedIn());
    gone.dispose();  // its caller left: it must not be sent after the login

    signIn(demoToken());
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::loginSuccess);
    ASSERT_TRUE(bvtest::waitUntil([&] { return a.done() && b.done() && c.done(); }));
    EXPECT_EQ((*a.value)["email"].stringValue(), QStringLiteral("demo@brisvale.example"));
    EXPECT_TRUE(b.value);
    EXPECT_FALSE(c.value->isEmpty());
    ASSERT_TRUE(arrived({primary.get()}));
    EXPECT_EQ(primary->requestCount(QStringLiteral("app.user/getUserBill")), 1);
    EXPECT_FALSE(goneDelivered);
    EXPECT_TRUE(takeToasts().isEmpty());
}

// A refusal within the second after the login route opened waits on that screen; one after the
// second opens the route again.
TEST_F(ApiTest, ALoginRouteOpensAgainOnlyOnceItsSecondIsOver) {
    signIn(QStringLiteral("expired"));
    auto& api = BVApiManager::shared();
    const auto refuse = [&](int expected) {
        bag.insert(api.requestJSON(BVEndpoint::userInfo()).subscribe([](const sys::JSON&) {}, [](const rx::Error&) {}));
        return bvtest::waitUntil([&] { return logged(QStringLiteral("重新登录,拉起登录页面")) == expected; });
    };
    ASSERT_TRUE(refuse(1));
    EXPECT_EQ(loginOpens, 1);
    scheduler->advanceBy(std::chrono::milliseconds(900));
    ASSERT_TRUE(refuse(2));
    EXPECT_EQ(loginOpens, 1);
    // The second counts from the opening, not from the later refusal.
    scheduler->advanceBy(std::chrono::milliseconds(100));
    EXPECT_FALSE(api.isLoginPageOpening());
    ASSERT_TRUE(refuse(3));
    EXPECT_EQ(loginOpens, 2);
}

// The second's pause after the login route opened ends with the clock it runs on: with another
// clock handed in, the next refusal opens the route again.
TEST_F(ApiTest, ALoginPauseOnAClockThatWasReplacedEndsWithIt) {
    signIn(QStringLiteral("expired"));
    auto& api = BVApiManager::shared();
    bag.insert(api.requestJSON(BVEndpoint::userInfo()).subscribe([](const sys::JSON&) {}, [](const rx::Error&) {}));
    ASSERT_TRUE(bvtest::waitUntil([&] { return loginOpens == 1; }));
    EXPECT_TRUE(api.isLoginPageOpening());
    api.setScheduler(rx::TestScheduler::make());
    EXPECT_FALSE(api.isLoginPageOpening());
    bag.insert(api.requestJSON(BVEndpoint::userInfo()).subscribe([](const sys::JSON&) {}, [](const rx::Error&) {}));
    EXPECT_TRUE(bvtest::waitUntil([&] { return loginOpens == 2; }));
}

// A write refused with 401 is not kept: the sign-in opens, its caller fails with the sign-in
// message, and a later sign-in sends nothing by itself (the user confirms again). Reads wait.
TEST_F(ApiTest, AWriteRefusedForTheSessionIsNeverSentAgainAfterTheSignIn) {
    signIn(QStringLiteral("expired"));
    auto& api = BVApiManager::shared();
    Outcome<sys::JSON> placed, read;
    bag.insert(api.requestJSON(order()).subscribe([&](const sys::JSON& v) { placed.value = v; }, [&](const rx::Error& e) { placed.error = e; }));
    bag.insert(api.requestJSON(BVEndpoint::userInfo()).subscribe([&](const sys::JSON& v) { read.value = v; }, [&](const rx::Error& e) { read.error = e; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return placed.done() && primary->requestCount(QStringLiteral("app.user/userinfo")) == 1; }));
    ASSERT_TRUE(placed.error);
    const QString signInText = sys::localized(QStringLiteral("登录已失效，请重新登录后再确认"));
    EXPECT_EQ(placed.error->code, 401);
    EXPECT_EQ(placed.error->message, signInText);
    EXPECT_EQ(loginOpens, 1);
    scheduler->advanceBy(std::chrono::milliseconds(100));
    EXPECT_EQ(takeToasts(), (QList<std::pair<int, QString>>{{3, signInText}}));

    signIn(demoToken());
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::loginSuccess);
    ASSERT_TRUE(bvtest::waitUntil([&] { return read.done(); }));
    EXPECT_TRUE(read.value) << "the read waited for the sign-in";
    scheduler->advanceBy(std::chrono::seconds(60));  // past any back-off
    ASSERT_TRUE(arrived({primary.get()}));
    EXPECT_EQ(primary->requestCount(orderPath), 1) << "the order went once, before the sign-in";
}

TEST_F(ApiTest, CancelledLoginFailsWaitingRequestsAndALaterLoginSendsNothing) {
    auto& api = BVApiManager::shared();
    Outcome<sys::JSON> waiting;
    bag.insert(api.requestJSON(BVEndpoint::userInfo()).subscribe([&](const sys::JSON& v) { waiting.value = v; },
                                                            [&](const rx::Error& e) { waiting.error = e; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return loginOpens == 1; }));
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::cancelLogin);
    ASSERT_TRUE(waiting.error);
    EXPECT_EQ(waiting.error->code, -1);
    EXPECT_EQ(waiting.error->message, sys::localized(QStringLiteral("取消登录")));
    signIn(demoToken());
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::loginSuccess);
    ASSERT_TRUE(arrived({primary.get()}));
    EXPECT_EQ(primary->requestCount(QStringLiteral("app.user/userinfo")), 1);

    // Refused again after the login: the caller gets 401 and the request is not kept for later.
    signIn(QStringLiteral("still-bad"));
    Outcome<sys::JSON> again;
    bag.insert(api.requestJSON(BVEndpoint::userInfo()).subscribe([&](const sys::JSON& v) { again.value = v; },
                                                            [&](const rx::Error& e) { again.error = e; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return primary->requestCount(QStringLiteral("app.user/userinfo")) == 2; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return logged(QStringLiteral("重新登录,拉起登录页面")) == 2; }));  // its refusal read
    signIn(QStringLiteral("still-bad"));
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::loginSuccess);
    ASSERT_TRUE(bvtest::waitUntil([&] { return again.done(); }));
    EXPECT_EQ(again.error->code, 401);
    EXPECT_EQ(again.error->message, sys::localized(QStringLiteral("请求失败，状态码: ")) + QStringLiteral("401"));
    signIn(demoToken());
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::loginSuccess);
    ASSERT_TRUE(arrived({primary.get()}));
    EXPECT_EQ(primary->requestCount(QStringLiteral("app.user/userinfo")), 3);
}

TEST_F(ApiTest, UnreadCountAnswersUnauthorisedWithoutLogin) {
    fault(*primary, QStringLiteral("app.message/getUnreadCount"), 401);
    const auto count = await(BVApiManager::shared().requestJSON(BVEndpoint::messageCount()));
    ASSERT_TRUE(count.error);
    EXPECT_EQ(count.error->code, 401);
    EXPECT_EQ(count.error->message, QStringLiteral("Simulated failure"));
    EXPECT_EQ(loginOpens, 0);
    EXPECT_TRUE(takeToasts().isEmpty());
}

// The server gives a user's uploaded picture only to that user's session: the image loader fetches
// pictures of the API's own origin with the session token, keeps them in memory only until the
// sign-out, and a signed-out one gets none.
TEST_F(ApiTest, TheUsersOwnUploadsAreFetchedWithTheSession) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    auto& api = BVApiManager::shared();
    signIn(demoToken());
    const auto uploaded = await(api.uploadImage(image));
    ASSERT_TRUE(uploaded.value);
    const QUrl address((*uploaded.value)["url"].stringValue());
    const auto fetch = [&](const QUrl& url) {
        kit::ImageLoader::shared().clearMemoryCache();
        std::optional<kit::Image> fetched;
        kit::ImageLoader::shared().load(url, [&](const kit::Image& picture) { fetched = picture; });
        EXPECT_TRUE(bvtest::waitUntil([&] { return fetched.has_value(); }, 10000));
        return fetched.value_or(kit::Image());
    };
    EXPECT_FALSE(fetch(address).isNull());
    // Kept in memory for the session only: never in the disk cache, gone at sign-out.
    kit::ImageLoader::shared().waitForDiskWrites();
    EXPECT_TRUE(QDir(sys::DataFolder::cachesPath() + QStringLiteral("/ImageCache")).entryList(QDir::Files).isEmpty());
    bool kept = false;
    kit::ImageLoader::shared().load(address, [&](const kit::Image&) { kept = true; });
    EXPECT_TRUE(kept);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::signOut);
    kept = false;
    kit::ImageLoader::shared().load(address, [&](const kit::Image&) { kept = true; });
    EXPECT_FALSE(kept) << "the user's picture outlived the session";
    BVAPISession::clearToken();
    // Another address of the same picture (the loader keeps what it fetched by address).
    QUrl again = address;
    again.setQuery(QStringLiteral("signed-out"));
    EXPECT_TRUE(fetch(again).isNull());
}

// A load of the shared image loader whose answer lands in `picture`; cancelled when it goes, so that
// a download still running (a failed test's) answers nobody.
struct PictureLoad {
    std::optional<kit::Image> picture;
    kit::ImageLoader::Ticket ticket;
    explicit PictureLoad(const QUrl& url)
        : ticket(kit::ImageLoader::shared().load(url, [this](const kit::Image& answer) { picture = answer; })) {}
    PictureLoad(const PictureLoad&) = delete;
    PictureLoad& operator=(const PictureLoad&) = delete;
    ~PictureLoad() { ticket.cancel(); }
};

// A load of the picture at `path` of `server`, which takes the request and leaves it unanswered;
// returned once the request has arrived.
std::unique_ptr<PictureLoad> loadSilentPicture(SimServer& server, const QString& path) {
    server.faults().add(path, SimFault{1, 0, 600000});
    auto load = std::make_unique<PictureLoad>(server.baseUrl().resolved(QUrl(path)));
    EXPECT_TRUE(bvtest::waitUntil([&] { return server.requestCount(path) == 1; })) << "the picture's request arrived";
    return load;
}

// A picture whose server takes the request and then says nothing fails once it has been silent for
// the requests' own time-out, on the kit's clock; a load that joined it meanwhile fails with it.
TEST_F(ApiTest, APictureFromASilentServerFailsAfterTheRequestsTimeOut) {
    kit::Clock::Mock kitClock{scheduler};
    struct SettingsKept {
        ~SettingsKept() { BVApiManager::shared().setSettings({std::chrono::seconds(15), 0, std::chrono::milliseconds(500)}); }
    } kept;
    BVApiManager::shared().setSettings({std::chrono::seconds(7), 0, std::chrono::milliseconds(500)});
    const QString path = QStringLiteral("/pmsync/static/banners/silent.png");
    const auto first = loadSilentPicture(*primary, path);
    scheduler->advanceBy(std::chrono::seconds(5));
    PictureLoad joined(primary->baseUrl().resolved(QUrl(path)));
    scheduler->advanceBy(std::chrono::milliseconds(1999));
    EXPECT_FALSE(first->picture || joined.picture) << "failed before the time-out";
    scheduler->advanceBy(std::chrono::milliseconds(1));
    ASSERT_TRUE(first->picture && joined.picture) << "still waiting for a silent server";
    EXPECT_TRUE(first->picture->isNull());
    EXPECT_TRUE(joined.picture->isNull());
    EXPECT_EQ(primary->requestCount(path), 1);
}

// The next load of a picture that failed so asks its server again rather than joining the dead
// download.
TEST_F(ApiTest, ALoadAfterASilentPictureFailedAsksAgain) {
    kit::Clock::Mock kitClock{scheduler};
    const QString path = QStringLiteral("/pmsync/static/banners/silent-then-served.png");
    const auto first = loadSilentPicture(*primary, path);
    scheduler->advanceBy(std::chrono::seconds(15));
    ASSERT_TRUE(first->picture.has_value());
    EXPECT_TRUE(first->picture->isNull());
    PictureLoad second(primary->baseUrl().resolved(QUrl(path)));
    ASSERT_TRUE(bvtest::waitUntil([&] { return second.picture.has_value(); }, 10000));
    EXPECT_EQ(second.picture->size(), QSizeF(240, 180));
    EXPECT_EQ(primary->requestCount(path), 2);
}

TEST_F(ApiTest, UploadDeliversTheAddressOrAnError) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    auto& api = BVApiManager::shared();

    const auto unauthorised = await(api.uploadImage(image));
    ASSERT_TRUE(unauthorised.error);
    EXPECT_EQ(unauthorised.error->code, 401);
    EXPECT_EQ(loginOpens, 0);

    signIn(demoToken());
    const auto uploaded = await(api.uploadImage(image));
    ASSERT_TRUE(uploaded.value);
    // The JPEG bytes go out labelled as PNG; the server keeps them as the JPEG they are.
    EXPECT_EQ((*uploaded.value)["type"].stringValue(), QStringLiteral("image/png"));
    EXPECT_TRUE((*uploaded.value)["url"].stringValue().endsWith(QLatin1String(".jpg")));

    auto backup = startSimulator();
    BVBaseURLManager::shared().setBaseURLs({primary->baseUrl().toString(), backup->baseUrl().toString()});
    fault(*primary, QStringLiteral("common/upload"), 502);
    const auto failed = await(api.uploadImage(image));
    ASSERT_TRUE(failed.error);
    EXPECT_EQ(failed.error->code, 502);
    EXPECT_EQ(backup->requestCount(QStringLiteral("common/upload")), 0);

    EXPECT_TRUE(await(api.uploadImage(QImage())).error);
    EXPECT_TRUE(takeToasts().isEmpty());
}

TEST_F(ApiTest, TheLogNeverWritesSecretsOrPersonalData) {
    const QtMessages qt;  // qDebug, qInfo and qWarning lines as well as the console's
    signIn(QStringLiteral("tok-3f9a"));
    auto& api = BVApiManager::shared();
    await(api.requestJSON(BVEndpoint::twoStepLogin("", "demo@brisvale.example", "Pa55-secret", "UUID-1")));
    await(api.requestJSON(BVEndpoint::realauth("Morgan", "Alexandra", "1", "1990-03-04", "GB", "44", "Leeds", "LS1", "passport",
                                          "P99887766", "2031", std::nullopt, std::nullopt, QString("front"), std::nullopt,
                                          std::nullopt, 0.97, "face")));
    await(api.requestJSON(BVEndpoint::depositSubmit("TRC20", "2", "100", "$", "USD", "7.1", std::nullopt, "IDFA-77", "IDFV-78",
                                               "ADID-79", "203.0.113.9", "UA", std::nullopt)));
    await(api.requestJSON(BVEndpoint::addFCMToken("fcm-abc", "jp-def", "en")));
    const QString all = (log + qt.lines()).join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QLatin1String("    token: ******")));
    EXPECT_TRUE(all.contains(QStringLiteral("🌐 发送请求到: ") + primary->baseUrl().toString() + QLatin1String("app.user/two_step_login")));
    for (const char* secret : {"tok-3f9a", "Pa55-secret", "demo@brisvale.example", "UUID-1", "Morgan", "Alexandra", "1990-03-04", "P99887766", "IDFA-77", "IDFV-78",
                               "ADID-79", "203.0.113.9", "fcm-abc", "jp-def"})
        EXPECT_FALSE(all.contains(QLatin1String(secret))) << secret;
    EXPECT_TRUE(all.contains(QStringLiteral("password: ******")));
}

} // namespace
