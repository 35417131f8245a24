// Records, flexible values, list mapping, the base-URL list, the status monitor and the probe.
#include "network/BVBaseModel.h"
#include "network/BVBaseURLManager.h"
#include "network/BVConsole.h"
#include "network/BVDomainLatencyChecker.h"
#include "network/BVFlexibleValues.h"
#include "network/BVJSONAble.h"
#include "network/BVNetworkStatusManager.h"
#include "network/BVPageModel.h"
#include "network/BVRecordRequests.h"
#include "network/BVResponseRecords.h"
#include "account/endpoints/BVAccountEndpoints.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "rx/TestScheduler.h"
#include "support/FakeRequests.h"
#include "support/TestSupport.h"
#include "sys/UserDefaults.h"

#include <QJsonArray>
#include <QTcpServer>
#include <gtest/gtest.h>

namespace {

// Checks how JSON answers turn into records, how values sent as number or text are decoded, how
// the base-URL list and the status monitor change state, and how the latency probe settles. The
// record tests feed literal JSON or canned answers from FakeRequests, so no network takes part in
// them. The URL list and the monitor are reached through shared() and outlive a test, so their
// tests first set a known state and at the end restore the list or remove the callback. The
// latency tests use loopback sockets or a virtual clock.
TEST(BVRecords, EnvelopeAndPageReadLeniently) {
    const BVBaseModel envelope(sys::JSON::parse(R"({"code":"7","time":1700000000})"));
    EXPECT_EQ(envelope.code, 7);
    // Qt compares a null and an empty QString as equal, so this holds for either form of a missing
    // message.
    EXPECT_EQ(envelope.message, QString(""));
    EXPECT_TRUE(envelope.response.isNull());
    EXPECT_EQ(envelope.time, QStringLiteral("1700000000"));
    // An object where a list is expected gives an empty list, not a list with that object as its
    // one element.
    EXPECT_TRUE(BVBaseModel::listReading(sys::JSON::parse(R"({"response":{"a":1}})")).list.isEmpty());
    // Wrong types are mixed in on purpose: the number 12 must come out as text, and the object
    // under "list" must count as no rows, while the two empty objects under "data" still count as
    // two.
    const BVPageModel page(sys::JSON::parse(R"({"total":12,"per_page":"5","list":{"x":1},"data":[{},{}]})"));
    EXPECT_EQ(page.total, QStringLiteral("12"));
    EXPECT_EQ(page.perPage, QStringLiteral("5"));
    EXPECT_TRUE(page.list.isEmpty());
    EXPECT_EQ(page.data.size(), 2);
    const BVSocketModel socket(sys::JSON::parse(R"({"protocol":"wss","ip":"q.example","port":8443})"));
    // The port is a number in one record and text in the other; they are equal only if both forms
    // are read into the same value.
    EXPECT_EQ(socket, (BVSocketModel{sys::JSON::parse(R"({"protocol":"wss","ip":"q.example","port":"8443"})")}));
}

TEST(BVRecords, ListMappingKeepsEveryElementInOrder) {
    struct Row {
        QString id;
        explicit Row(const sys::JSON& json) : id(json["id"].stringValue()) {}
    };
    EXPECT_TRUE(recordList<Row>({}).isEmpty());
    // The middle element has no id and the last has a numeric one. Neither may be skipped, or the
    // rows would no longer line up with the positions in the answer.
    const auto rows = recordList<Row>(sys::JSON::parse(R"([{"id":"a"},{"other":1},{"id":3}])").arrayValue());
    // A fatal check, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].id, QStringLiteral("a"));
    EXPECT_EQ(rows[1].id, QString(""));
    EXPECT_EQ(rows[2].id, QStringLiteral("3"));
}

// The typed requests send what the JSON ones send and hand over the answer decoded:
// one record, every element of a list in order, a page's counters and rows; a failure stays one.
TEST(BVRecords, RecordRequestsDecodeEachAnswerForm) {
    struct Row {
        QString id;
        explicit Row(const sys::JSON& json) : id(json["id"].stringValue()) {}
    };
    // Row has no equality operator, so lists of rows are compared through their ids.
    const auto ids = [](const QList<Row>& rows) {
        QStringList out;
        for (const Row& row : rows) out << row.id;
        return out;
    };
    bvtest::FakeRequests requests;
    requests.answers[BVCase::statement] = sys::JSON::parse(R"({"id":7})");
    requests.answers[BVCase::countrys] = sys::JSON::parse(R"([{"id":"a"},{"other":1},{"id":3}])");
    requests.answers[BVCase::protocolList] =
        sys::JSON::parse(R"({"total":12,"per_page":"5","current_page":"2","last_page":3,"list":[{"id":"l"}],"data":[{"id":"x"},{"id":"y"}]})");

    std::optional<Row> record;
    // The fake answers during subscribe, so the result can be checked on the next line without
    // running an event loop.
    requestRecord<Row>(requests, BVEndpoint::statement()).subscribe([&](const Row& row) { record = row; });
    ASSERT_TRUE(record);
    EXPECT_EQ(record->id, QStringLiteral("7"));
    EXPECT_EQ(requests.kinds(), QList<BVAPI::Case>{BVCase::statement});

    QStringList list;
    requestRecords<Row>(requests, BVEndpoint::countrys()).subscribe([&](const QList<Row>& rows) { list = ids(rows); });
    EXPECT_EQ(list, (QStringList{"a", "", "3"}));

    std::optional<BVRecordPage<Row>> page;
    requestRecordPage<Row>(requests, BVEndpoint::protocolList("1", "", "", "", "", "0", 2, 5)).subscribe([&](const BVRecordPage<Row>& p) {
        page = p;
    });
    ASSERT_TRUE(page);
    // The answer mixes numbers and text (12, "5", "2", 3); all four counters come out as text.
    EXPECT_EQ((QStringList{page->total, page->perPage, page->currentPage, page->lastPage}), (QStringList{"12", "5", "2", "3"}));
    EXPECT_EQ(ids(page->list), QStringList{"l"});
    EXPECT_EQ(ids(page->data), (QStringList{"x", "y"}));

    // The answer stored above for this case is still there; the failure has to win over it.
    requests.fail(BVCase::countrys);
    std::optional<int> failure;
    bool delivered = false;
    // Both handlers are given, so that a failure turned into an empty list would show up as a
    // delivery.
    requestRecords<Row>(requests, BVEndpoint::countrys())
        .subscribe([&](const QList<Row>&) { delivered = true; }, [&](const rx::Error& e) { failure = e.code; });
    EXPECT_FALSE(delivered);
    EXPECT_EQ(failure, 400);
}

TEST(BVFlexibleValues, AcceptNumbersAndNumericText) {
    // An empty optional means that the decoder for that type must refuse the input.
    struct Case { QJsonValue in; std::optional<double> d; std::optional<qint64> i; std::optional<QString> s; };
    // Integers are cut toward zero: 7.9 gives 7 and -3.7 gives -3. The numeric decoders ignore
    // surrounding whitespace, while the string decoder keeps text exactly as sent, so " 12.9 "
    // gives 12.9, 12 and the unchanged text. "1e300" fits a double but lies far beyond the qint64
    // limit of about 9.2e18, so only the integer is refused. A Boolean is not taken as 1 or as
    // text.
    const Case cases[] = {
        {2, 2.0, 2, QStringLiteral("2")},
        {7.9, 7.9, 7, QStringLiteral("7.9")},
        {-3.7, -3.7, -3, QStringLiteral("-3.7")},
        {12.0, 12.0, 12, QStringLiteral("12")},
        {0.25, 0.25, 0, QStringLiteral("0.25")},
        {"2.50", 2.5, 2, QStringLiteral("2.50")},
        {" 3.25\n", 3.25, 3, QStringLiteral(" 3.25\n")},
        {"+15", 15.0, 15, QStringLiteral("+15")},
        {"-0", -0.0, 0, QStringLiteral("-0")},
        {"1e3", 1000.0, 1000, QStringLiteral("1e3")},
        {" 12.9 ", 12.9, 12, QStringLiteral(" 12.9 ")},
        {"007", 7.0, 7, QStringLiteral("007")},
        {"", std::nullopt, std::nullopt, QString("")},
        {"abc", std::nullopt, std::nullopt, QStringLiteral("abc")},
        {"12abc", std::nullopt, std::nullopt, QStringLiteral("12abc")},
        {"0x10", std::nullopt, std::nullopt, QStringLiteral("0x10")},
        {"nan", std::nullopt, std::nullopt, QStringLiteral("nan")},
        {"1e300", 1e300, std::nullopt, QStringLiteral("1e300")},
        {true, std::nullopt, std::nullopt, std::nullopt},
        {QJsonValue::Null, std::nullopt, std::nullopt, std::nullopt},
        {QJsonArray{1}, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.toVariant().toString().toStdString());
        const auto d = FlexibleDouble::decode(c.in, QStringLiteral("price"));
        const auto i = FlexibleInt::decode(c.in, QStringLiteral("price"));
        const auto s = FlexibleString::decode(c.in, QStringLiteral("price"));
        // A decoded value and a refusal are folded into one optional, so a single comparison
        // covers both outcomes.
        EXPECT_EQ(d ? std::optional(d->value) : std::nullopt, c.d);
        EXPECT_EQ(i ? std::optional(i->value) : std::nullopt, c.i);
        EXPECT_EQ(s ? std::optional(s->value) : std::nullopt, c.s);
    }
    // The error repeats the path that the caller passed in, which is what locates a bad value
    // inside a nested answer.
    EXPECT_EQ(FlexibleInt::decode(QJsonValue("x"), QStringLiteral("list.2.time")).error(),
              (BVDecodingError{QStringLiteral("list.2.time"), QStringLiteral("Expected Int/Double/String convertible to Int")}));
}

TEST(BVBaseURLList, SwitchesOnceAndResets) {
    BVBaseURLManager& urls = BVBaseURLManager::shared();
    // An empty list selects the built-in pair, and the checks below rely on starting at its first
    // entry.
    urls.setBaseURLs({});
    EXPECT_EQ(urls.baseURLs(), (QStringList{BVBaseURLManager::defaultPrimary, BVBaseURLManager::defaultBackup}));
    EXPECT_TRUE(urls.hasNext());
    // With two addresses the first call moves from index 0 to 1; the second finds nothing after it
    // and stays there.
    EXPECT_TRUE(urls.switchToNextIfAvailable());
    EXPECT_FALSE(urls.switchToNextIfAvailable());
    EXPECT_EQ(urls.currentURL(), QUrl(BVBaseURLManager::defaultBackup));
    // Unlike switchToNextIfAvailable, this one wraps around: from index 1 of two it goes back to
    // 0.
    urls.switchToNext();
    EXPECT_EQ(urls.currentIndex(), 0);
    // Moves off index 0 first, since reset would otherwise have nothing to undo.
    urls.switchToNext();
    urls.reset();
    EXPECT_EQ(urls.currentIndex(), 0);

    // The address is given without a closing slash and stored with one. It replaces the whole list
    // instead of joining it, so there is no next address afterwards.
    EXPECT_TRUE(urls.configureFromArguments({"brisvale", "--api-base", "http://127.0.0.1:5000/api"}).has_value());
    EXPECT_EQ(urls.baseURLs(), QStringList{QStringLiteral("http://127.0.0.1:5000/api/")});
    EXPECT_FALSE(urls.hasNext());
    EXPECT_FALSE(urls.configureFromArguments({"--api-base=file:///etc/passwd"}).has_value());
    EXPECT_FALSE(urls.configureFromArguments({"--api-base", "not a url"}).has_value());
    // Refused arguments leave the list that was set before them untouched.
    EXPECT_EQ(urls.baseURLs(), QStringList{QStringLiteral("http://127.0.0.1:5000/api/")});
    urls.setBaseURLs({});
}

TEST(BVBaseURLList, TheTokenTravelsOnlyByHttpsOrToThisMachine) {
    BVBaseURLManager& urls = BVBaseURLManager::shared();
    QStringList console;
    // The sink writes to a local list by reference, so it must be removed before the test returns.
    BVConsole::setSink([&](const QString& line) { console.append(line); });
    struct Case { const char* address; bool allowed; };
    // The host is judged as a whole, not by its beginning: 127.0.0.1.evil.example is refused
    // although it starts like a loopback address. A private network address is refused too. Upper
    // case in the scheme makes no difference, and the loopback exception covers http but not ftp
    // or ws.
    const Case cases[] = {
        {"https://api.brisvale.example/api/", true}, {"HTTPS://API.BRISVALE.EXAMPLE/api/", true},
        {"http://127.0.0.1:5000/api/", true},        {"http://localhost:8080/api/", true},
        {"http://[::1]:9000/api/", true},            {"http://127.0.0.2/api/", true},
        {"http://api.brisvale.example/api/", false}, {"http://192.168.1.10:5000/api/", false},
        {"http://127.0.0.1.evil.example/api/", false}, {"ftp://127.0.0.1/api/", false},
        {"ws://127.0.0.1/api/", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const QString address = QString::fromLatin1(c.address);
        // Each round starts from a known address, so that a refusal is visible as an unchanged
        // list.
        urls.setBaseURLs({QStringLiteral("https://before.example/")});
        EXPECT_EQ(urls.configureFromArguments({"--api-base", address}).has_value(), c.allowed);
        EXPECT_EQ(urls.baseURLs(), QStringList{c.allowed ? address : QStringLiteral("https://before.example/")});
        // Here a refused address is dropped from the list and the rest is kept, so the backup
        // moves up to be the current one.
        urls.setBaseURLs({address, QStringLiteral("https://backup.example/")});
        EXPECT_EQ(urls.baseURLs().size(), c.allowed ? 2 : 1);
        EXPECT_EQ(urls.currentURL(), QUrl(c.allowed ? address : QStringLiteral("https://backup.example/")));
    }
    EXPECT_TRUE(console.contains(QStringLiteral("⚠️ refused base URL http://api.brisvale.example/api/: only https, or http to this machine")));

    // A stored address in the clear gives way to its built-in default.
    sys::UserDefaults::standard().set(QStringLiteral("http://api.brisvale.example/api/"), BVBaseURLManager::primaryKey);
    urls.setBaseURLs({QStringLiteral("http://elsewhere.example/")});
    EXPECT_EQ(urls.baseURLs(), (QStringList{BVBaseURLManager::defaultPrimary, BVBaseURLManager::defaultBackup}));
    // The stored value would otherwise stay behind for later tests.
    sys::UserDefaults::standard().removeObject(BVBaseURLManager::primaryKey);
    urls.setBaseURLs({});
    BVConsole::setSink({});
}

TEST(BVNetworkStatus, ReportsEachChangeOnce) {
    BVNetworkStatusManager& monitor = BVNetworkStatusManager::shared();
    QList<BVNetworkStatus> reported;
    // The shared monitor may hold any status from earlier use. Setting it before the callback is
    // attached keeps that first change out of the list.
    monitor.handlePathUpdate({false, false, false});
    monitor.setOnStatusChange([&](BVNetworkStatus s) { reported.append(s); });
    monitor.handlePathUpdate({false, false, false});  // still "no connection": nothing to report
    // As the results show, the flags stand for connected, Wi-Fi and cellular, in that order.
    monitor.handlePathUpdate({true, true, false});
    monitor.handlePathUpdate({true, true, true});  // Wi-Fi wins over cellular
    monitor.handlePathUpdate({true, false, true});
    monitor.handlePathUpdate({true, false, false});
    // The first flag decides: without a connection the Wi-Fi flag does not count.
    monitor.handlePathUpdate({false, true, false});
    // Six updates arrive while the callback is set; two repeat the current status, which leaves
    // four reports.
    EXPECT_EQ(reported, (QList<BVNetworkStatus>{BVNetworkStatus::wifi, BVNetworkStatus::cellular, BVNetworkStatus::other,
                                                BVNetworkStatus::noConnection}));
    EXPECT_EQ(monitor.currentStatus(), BVNetworkStatus::noConnection);
    EXPECT_EQ(sys::Reachability::shared().path(), BVNetworkPath({false, true, false})) << "the app's one monitor keeps the path";
    monitor.setOnStatusChange({});
    monitor.handlePathUpdate({true, true, false});
    EXPECT_EQ(reported.size(), 4) << "a removed callback hears nothing";
}

TEST(BVDomainLatency, FastestReachableAddressWins) {
    QTcpServer listening;
    ASSERT_TRUE(listening.listen(QHostAddress::LocalHost));
    QTcpServer closed;
    // Listening and closing again yields a port number on which nothing answers, so the connection
    // is refused quickly.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 closedPort = closed.serverPort();
    closed.close();
    const QString good = QStringLiteral("http://127.0.0.1:%1/api/v?x=1").arg(listening.serverPort());
    const QString bad = QStringLiteral("http://127.0.0.1:%1/api/").arg(closedPort);

    // The outer optional tells whether an answer has come, the inner one whether an address was
    // reachable.
    std::optional<std::optional<QString>> fastest;
    // The reachable address stands last, so winning cannot come from its place in the list. It is
    // returned whole, with path and query.
    auto d = BVDomainLatencyChecker::fastestDomain({QStringLiteral("no host"), bad, good}, 5).subscribe([&](const auto& v) { fastest = v; });
    ASSERT_TRUE(bvtest::waitUntil([&] { return fastest.has_value(); }));
    EXPECT_EQ(*fastest, good);

    std::optional<std::optional<QString>> none;
    // With no usable host there is nothing to connect to, and the answer comes during subscribe,
    // without waiting.
    auto e = BVDomainLatencyChecker::fastestDomain({QStringLiteral("::"), QString()}, 5).subscribe([&](const auto& v) { none = v; });
    ASSERT_TRUE(none.has_value());
    EXPECT_FALSE(none->has_value());
}

TEST(BVDomainLatency, AHostThatDoesNotAnswerInTimeIsBlocked) {
    auto scheduler = rx::TestScheduler::make();
    std::optional<BVDomainLatencyResult> result;
    // 192.0.2.1 (TEST-NET-1) is never routed; the virtual clock runs the time limit out.
    auto d = BVDomainLatencyChecker::probe(QStringLiteral("192.0.2.1"), 443, 2, scheduler).subscribe([&](const auto& r) { result = r; });
    // The limit of 2 is in seconds: nothing may come at 1999 ms, and the next millisecond
    // completes the 2000.
    scheduler->advanceBy(std::chrono::milliseconds(1999));
    EXPECT_FALSE(result.has_value());
    scheduler->advanceBy(std::chrono::milliseconds(1));
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->isBlocked);
    EXPECT_FALSE(result->latencyMs);

    bool delivered = false;
    auto cancelled = BVDomainLatencyChecker::probe(QStringLiteral("192.0.2.1"), 443, 2, scheduler).subscribe([&](const auto&) { delivered = true; });
    cancelled.dispose();
    // Runs well past the 2-second limit, to show that a disposed probe does not report its
    // timeout.
    scheduler->advanceBy(std::chrono::seconds(5));
    EXPECT_FALSE(delivered);
}

} // namespace
